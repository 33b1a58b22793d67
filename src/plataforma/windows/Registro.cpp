// Registro.cpp - the registry key over QSettings in INI form.
#include "plataforma/windows/Registro.h"
#include "plataforma/windows/Niveis.h"
#include "plataforma/sistema/SysUtils.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>

using windows_interno::Niveis;

namespace {

const char* const kGrupoHkcu = "HKEY_CURRENT_USER";

bool RegIguais(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::string RegJuntar(const std::vector<std::string>& partes, char separador)
{
    std::string texto;
    for (const auto& p : partes) {
        if (!texto.empty())
            texto += separador;
        texto += p;
    }
    return texto;
}

// Registry path -> group path in the file, with the names as asked.
std::vector<std::string> RegGrupoPedido(const std::vector<std::string>& caminho)
{
    static const char* const chaveMervan[] = {"Software", "Quintorra", "Mervan"};
    bool daMervan = caminho.size() >= 3;
    for (size_t i = 0; daMervan && i < 3; ++i)
        daMervan = RegIguais(QString::fromStdString(caminho[i]), chaveMervan[i]);
    if (daMervan)
        return {caminho.begin() + 3, caminho.end()};
    std::vector<std::string> grupo{kGrupoHkcu};
    grupo.insert(grupo.end(), caminho.begin(), caminho.end());
    return grupo;
}

// Replaces each name by the one stored in the file, whatever its case; false when a level is missing.
bool RegResolverGrupo(QSettings& s, std::vector<std::string>& grupo)
{
    bool existe = true;
    for (size_t i = 0; i < grupo.size() && existe; ++i) {
        existe = false;
        const QString pedido = QString::fromStdString(grupo[i]);
        for (const QString& g : s.childGroups()) {
            if (RegIguais(g, pedido)) {
                grupo[i] = g.toStdString();
                s.beginGroup(g);
                existe = true;
                break;
            }
        }
    }
    while (!s.group().isEmpty())
        s.endGroup();
    return existe;
}

std::optional<long long> RegInteiro(const std::string& texto)
{
    const QByteArray t = QByteArray::fromStdString(texto).trimmed();
    const char* ini = t.constData();
    const char* fim = ini + t.size();
    if (ini != fim && *ini == '+')
        ++ini;
    long long v = 0;
    auto [p, erro] = std::from_chars(ini, fim, v);
    if (ini == fim || erro != std::errc() || p != fim)
        return std::nullopt;
    return v;
}

} // namespace

std::string Registro_Arquivo()
{
    if (const char* env = std::getenv("MERVAN_CONFIG"); env && *env)
        return env;
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quintorra/Mervan.conf")
        .toStdString();
}

TRegistry::TRegistry() : m_grupo{kGrupoHkcu} {}

TRegistry::~TRegistry() = default;

void TRegistry::RootKey(HKEY raiz)
{
    CloseKey();
    m_raiz = raiz;
}

QSettings& TRegistry::Arquivo()
{
    if (!m_arquivo)
        m_arquivo = std::make_unique<QSettings>(QString::fromStdString(Registro_Arquivo()), QSettings::IniFormat);
    return *m_arquivo;
}

bool TRegistry::Abrir(const std::string& chave, bool criar, bool soLeitura)
{
    if (m_raiz != HKEY_CURRENT_USER)
        return false;
    std::vector<std::string> caminho = Niveis(chave);
    if (!chave.empty() && chave[0] != '\\' && chave[0] != '/' && !m_caminho.empty()) {
        std::vector<std::string> base = Niveis(m_caminho);
        caminho.insert(caminho.begin(), base.begin(), base.end());
    }
    std::vector<std::string> grupo = RegGrupoPedido(caminho);
    const QString arquivo = QString::fromStdString(Registro_Arquivo());
    auto s = std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
    const bool existe = RegResolverGrupo(*s, grupo);
    if (grupo.empty() && !QFile::exists(arquivo)) {
        // The station key is the file itself: creating the key creates the file.
        if (!criar || soLeitura)
            return false;
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            return false;
    } else if (!existe && !(grupo.size() == 1 && grupo[0] == kGrupoHkcu) && (!criar || soLeitura)) {
        return false;
    }
    m_arquivo = std::move(s);
    m_caminho = RegJuntar(caminho, '\\');
    m_grupo = grupo;
    m_soLeitura = soLeitura;
    return true;
}

bool TRegistry::OpenKey(const std::string& chave, bool criar)
{
    return Abrir(chave, criar, false);
}

bool TRegistry::OpenKeyReadOnly(const std::string& chave)
{
    return Abrir(chave, false, true);
}

void TRegistry::CloseKey()
{
    if (m_arquivo)
        m_arquivo->sync();
    m_arquivo.reset();
    m_caminho.clear();
    m_grupo = {kGrupoHkcu};
    m_soLeitura = false;
}

bool TRegistry::KeyExists(const std::string& chave)
{
    TRegistry outro;
    outro.m_raiz = m_raiz;
    outro.m_caminho = m_caminho;
    return outro.OpenKeyReadOnly(chave);
}

// The stored name matching nome without regard to case; nome itself when there is none.
std::string TRegistry::NomeGravado(const std::string& nome)
{
    if (nome.empty() || nome.find_first_of("\\/") != std::string::npos)
        throw ERegistryException("Nome de valor inválido: '" + nome + "'");
    QSettings& s = Arquivo();
    s.beginGroup(QString::fromStdString(RegJuntar(m_grupo, '/')));
    const QStringList chaves = s.childKeys();
    s.endGroup();
    const QString pedido = QString::fromStdString(nome);
    for (const QString& c : chaves)
        if (RegIguais(c, pedido))
            return c.toStdString();
    return nome;
}

namespace {

QString RegChave(const std::vector<std::string>& grupo, const std::string& nome)
{
    const std::string g = RegJuntar(grupo, '/');
    return QString::fromStdString(g.empty() ? nome : g + "/" + nome);
}

std::optional<std::string> RegTexto(QSettings& s, const QString& chave)
{
    if (!s.contains(chave))
        return std::nullopt;
    const QVariant v = s.value(chave);
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(", ").toStdString();
    return v.toString().toStdString();
}

} // namespace

bool TRegistry::ValueExists(const std::string& nome)
{
    return Arquivo().contains(RegChave(m_grupo, NomeGravado(nome)));
}

bool TRegistry::DeleteValue(const std::string& nome)
{
    const QString chave = RegChave(m_grupo, NomeGravado(nome));
    QSettings& s = Arquivo();
    if (m_soLeitura || !s.contains(chave))
        return false;
    s.remove(chave);
    s.sync();
    return s.status() == QSettings::NoError;
}

std::vector<std::string> TRegistry::GetValueNames()
{
    QSettings& s = Arquivo();
    s.beginGroup(QString::fromStdString(RegJuntar(m_grupo, '/')));
    std::vector<std::string> nomes;
    for (const QString& c : s.childKeys())
        nomes.push_back(c.toStdString());
    s.endGroup();
    return nomes;
}

std::vector<std::string> TRegistry::GetKeyNames()
{
    QSettings& s = Arquivo();
    s.beginGroup(QString::fromStdString(RegJuntar(m_grupo, '/')));
    std::vector<std::string> nomes;
    for (const QString& g : s.childGroups())
        if (!(m_grupo.empty() && g == kGrupoHkcu))
            nomes.push_back(g.toStdString());
    s.endGroup();
    return nomes;
}

std::string TRegistry::ReadString(const std::string& nome)
{
    return RegTexto(Arquivo(), RegChave(m_grupo, NomeGravado(nome))).value_or("");
}

int TRegistry::ReadInteger(const std::string& nome)
{
    const auto texto = RegTexto(Arquivo(), RegChave(m_grupo, NomeGravado(nome)));
    if (!texto)
        throw ERegistryException("Valor não encontrado na configuração: '" + nome + "'");
    const auto v = RegInteiro(*texto);
    if (!v || *v < INT_MIN || *v > INT_MAX)
        throw ERegistryException("Tipo de dado inválido para '" + nome + "'");
    return static_cast<int>(*v);
}

bool TRegistry::ReadBool(const std::string& nome)
{
    const auto texto = RegTexto(Arquivo(), RegChave(m_grupo, NomeGravado(nome)));
    if (texto) {
        const QString t = QString::fromStdString(*texto).trimmed();
        if (RegIguais(t, "true"))
            return true;
        if (RegIguais(t, "false"))
            return false;
    }
    return ReadInteger(nome) != 0;
}

double TRegistry::ReadFloat(const std::string& nome)
{
    const auto texto = RegTexto(Arquivo(), RegChave(m_grupo, NomeGravado(nome)));
    if (!texto)
        throw ERegistryException("Valor não encontrado na configuração: '" + nome + "'");
    bool ok = false;
    const double v = QString::fromStdString(*texto).trimmed().toDouble(&ok);
    if (!ok)
        throw ERegistryException("Tipo de dado inválido para '" + nome + "'");
    return v;
}

void TRegistry::Gravar(const std::string& nome, const std::string& texto)
{
    const std::string gravado = NomeGravado(nome);
    if (m_soLeitura)
        throw ERegistryException("Falha ao gravar o valor '" + nome + "'");
    QSettings& s = Arquivo();
    s.setValue(RegChave(m_grupo, gravado), QString::fromStdString(texto));
    s.sync();
    if (s.status() != QSettings::NoError)
        throw ERegistryException("Falha ao gravar o valor '" + nome + "'");
}

void TRegistry::WriteString(const std::string& nome, const std::string& valor)
{
    Gravar(nome, valor);
}

void TRegistry::WriteInteger(const std::string& nome, int valor)
{
    Gravar(nome, std::to_string(valor));
}

void TRegistry::WriteBool(const std::string& nome, bool valor)
{
    Gravar(nome, valor ? "1" : "0");
}

void TRegistry::WriteFloat(const std::string& nome, double valor)
{
    Gravar(nome, QString::number(valor, 'g', QLocale::FloatingPointShortest).toStdString());
}

std::string Registro_EstacaoTexto(const std::string& nome, const std::string& padrao)
{
    try {
        TRegistry reg;
        if (reg.OpenKeyReadOnly(kRegistro_ChaveEstacao) && reg.ValueExists(nome)) {
            const std::string valor = Trim(reg.ReadString(nome));
            if (!valor.empty())
                return valor;
        }
    } catch (const std::exception&) {
        // an unreadable settings file leaves the default
    }
    return padrao;
}
