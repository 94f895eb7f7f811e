// Stands in for a tool that the program starts: writes down the start-up info
// it was given, next to itself as "<its path>.marker", and ends. The file is
// written under another name and renamed, so a reader never sees half of it.
#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);

    wchar_t self[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 1;
    const std::wstring marker = std::wstring(self) + L".marker";
    const std::wstring part = marker + L".part";
    FILE* out = _wfopen(part.c_str(), L"w");
    if (!out)
        return 1;
    std::fprintf(out, "started flags=%lu show=%u\n", info.dwFlags, unsigned(info.wShowWindow));
    if (std::fclose(out) != 0)
        return 1;
    return MoveFileExW(part.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
