#include "platform/files/FilesHost.h"

namespace {

const wchar_t kBuiltInApplicationName[] = L"Velmora 8";

std::wstring g_applicationName;
FilesTextLookup g_textLookup = nullptr;

} // namespace

std::wstring BuiltInFilesText(unsigned id) {
    switch (id) {
    case 840:
        return L"Bilder (*.PNG;*.BMP;*.JPEG;*.JPG;*.GIF;*.TIFF)|*.PNG;*.BMP;*.JPEG;*.JPG;*.GIF;*.TIFF|";
    case 842:
        return L"Video (*.AVI;*.MPG;*.WMV;*.MOV;*.DIVX)|*.AVI;*.MPG;*.WMV;*.MOV;*.DIVX|";
    case 844:
        return L"Audio (*.WAV;*.MP3;*.SND;*.AU;*.AIF;*.MIDI)|*.WAV;*.MP3;*.SND;*.AU;*.AIF;*.MIDI|";
    case 846:
        return L"Dokumente "
               L"(*.TXT;*.DOC;*.RTF;*.PPT;*.XLS;*.PDF;*.HTML)|*.TXT;*.DOC;*.RTF;*.PPT;*.XLS;*.PDF;*.HTML|";
    case 953:
        return L"File '%s' has already existed.\nDo you want to overwrite it? Old file will be lost.";
    default:
        return L"";
    }
}

void SetFilesApplicationName(const std::wstring& name) {
    g_applicationName = name;
}

std::wstring GetFilesApplicationName() {
    return g_applicationName.empty() ? std::wstring(kBuiltInApplicationName) : g_applicationName;
}

void SetFilesTextLookup(FilesTextLookup lookup) {
    g_textLookup = lookup;
}

std::wstring LoadFilesText(unsigned id) {
    if (g_textLookup) {
        std::wstring text = g_textLookup(id);
        if (!text.empty())
            return text;
    }
    return BuiltInFilesText(id);
}
