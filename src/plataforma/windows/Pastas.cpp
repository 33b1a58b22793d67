// Pastas.cpp - the work root and the Windows path mapping.
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Niveis.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

using windows_interno::Niveis;

namespace {

bool PastaSeparador(char c)
{
    return c == '\\' || c == '/';
}

// "." and ".." resolved on the text; ".." at the top stays at the top, as "C:\.." is "C:\".
std::vector<std::string> PastaColapsar(const std::vector<std::string>& niveis)
{
    std::vector<std::string> pilha;
    for (const auto& n : niveis) {
        if (n == ".")
            continue;
        if (n == "..") {
            if (!pilha.empty())
                pilha.pop_back();
            continue;
        }
        pilha.push_back(n);
    }
    return pilha;
}

bool PastaIguais(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Joins the levels under base, taking for each level the name that already exists in another case.
std::string PastaResolver(const std::string& base, const std::vector<std::string>& niveis)
{
    QString atual = QString::fromStdString(base);
    bool existe = true;
    for (const auto& nivel : niveis) {
        QString nome = QString::fromStdString(nivel);
        if (existe && !QFileInfo::exists(atual + "/" + nome)) {
            existe = false;
            const QStringList entradas =
                QDir(atual).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : entradas) {
                if (e.compare(nome, Qt::CaseInsensitive) == 0) {
                    nome = e;
                    existe = true;
                    break;
                }
            }
        }
        atual += "/" + nome;
    }
    return atual.toStdString();
}

} // namespace

std::string RaizMervan()
{
    QString raiz;
    if (const char* env = std::getenv("MERVAN_HOME"); env && *env) {
        raiz = QString::fromLocal8Bit(env);
    } else {
        TRegistry reg;
        if (reg.OpenKeyReadOnly("\\Software\\Quintorra\\Mervan"))
            raiz = QString::fromStdString(reg.ReadString("PastaTrabalho")).trimmed();
        if (raiz.isEmpty())
            raiz = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Quintorra/Mervan";
    }
    raiz = QDir::cleanPath(QFileInfo(raiz).absoluteFilePath());
    if (raiz == "/")
        raiz.clear();
    return raiz.toStdString();
}

std::string CaminhoReal(const std::string& w)
{
    if (w.empty() || w[0] == '/')
        return w;
    std::vector<std::string> niveis;
    if (w.size() >= 2 && std::isalpha(static_cast<unsigned char>(w[0])) && w[1] == ':') {
        niveis = PastaColapsar(Niveis(w.substr(2)));
        const std::string unidade(1, static_cast<char>(std::toupper(static_cast<unsigned char>(w[0]))));
        if (unidade == "C" && !niveis.empty() && PastaIguais(niveis[0], "Mervan"))
            niveis.erase(niveis.begin());
        else
            niveis.insert(niveis.begin(), unidade);
    } else if (w[0] == '\\' && w.size() >= 2 && PastaSeparador(w[1])) {
        niveis = PastaColapsar(Niveis(w.substr(2)));
        niveis.insert(niveis.begin(), "UNC");
    } else if (w[0] == '\\') {
        niveis = PastaColapsar(Niveis(w.substr(1)));
        if (!niveis.empty() && PastaIguais(niveis[0], "Mervan"))
            niveis.erase(niveis.begin());
        else
            niveis.insert(niveis.begin(), "C");
    } else {
        std::string relativo = w;
        for (char& c : relativo)
            if (c == '\\')
                c = '/';
        return relativo;
    }
    std::string real = PastaResolver(RaizMervan(), niveis);
    if (PastaSeparador(w.back()))
        real += '/';
    return real;
}

std::string CaminhoWindows(const std::string& real)
{
    const std::string raiz = RaizMervan();
    if (real.empty() || real[0] != '/')
        return real;
    std::string limpo = QDir::cleanPath(QString::fromStdString(real)).toStdString();
    if (limpo != raiz && limpo.rfind(raiz + "/", 0) != 0)
        return real;
    std::vector<std::string> niveis = Niveis(limpo.substr(raiz.size()));
    std::string w;
    auto juntar = [&](size_t desde) {
        for (size_t i = desde; i < niveis.size(); ++i)
            w += (i > desde ? "\\" : "") + niveis[i];
    };
    if (!niveis.empty() && niveis[0].size() == 1 && std::isalpha(static_cast<unsigned char>(niveis[0][0]))) {
        w = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(niveis[0][0])))) + ":\\";
        juntar(1);
    } else if (!niveis.empty() && niveis[0] == "UNC") {
        w = "\\\\";
        juntar(1);
    } else {
        w = "C:\\Mervan";
        if (!niveis.empty())
            w += "\\";
        juntar(0);
    }
    if (real.back() == '/' && w.back() != '\\')
        w += '\\';
    return w;
}

bool FileExists(const std::string& arquivoWindows)
{
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(CaminhoReal(arquivoWindows), ec);
    return !ec && std::filesystem::exists(st) && !std::filesystem::is_directory(st);
}

bool DirectoryExists(const std::string& pastaWindows)
{
    std::error_code ec;
    return std::filesystem::is_directory(CaminhoReal(pastaWindows), ec);
}

bool Pastas_CriarSoDoDono(const std::string& pastaReal)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (pastaReal.empty())
        return false;
    // Each missing level is made here and closed to the others at once; of the levels that exist only those
    // inside the work root, which is the program's own, are closed too.
    const std::string raiz = RaizMervan() + "/";
    fs::path feito;
    for (const fs::path& parte : fs::path(pastaReal)) {
        feito /= parte;
        if (fs::is_directory(feito, ec)) {
            if (feito.string().rfind(raiz, 0) == 0 && feito.string().size() > raiz.size())
                fs::permissions(feito, fs::perms::owner_all, fs::perm_options::replace, ec);
            continue;
        }
        if (!fs::create_directory(feito, ec) && !fs::is_directory(feito, ec))
            return false;
        fs::permissions(feito, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    return fs::is_directory(pastaReal, ec);
}

void Pastas_ArquivoSoDoDono(const std::string& arquivoReal)
{
    std::error_code ec;
    std::filesystem::permissions(arquivoReal, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
}
