#pragma once
#include <string>

// Makes the CD root's drive and directory current; results are not looked
// at. The actions no longer need it: it stays only for screens/ and
// copies/HardDiskCopy, and goes once they name their files by full paths.
void ChangeToCdRoot(const std::string& cdRoot);
