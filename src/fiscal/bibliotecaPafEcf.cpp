// bibliotecaPafEcf.cpp
#include "fiscal/bibliotecaPafEcf.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace fiscal {

std::string vPafEcf_Nome, vPafEcf_Executavel, vPafEcf_Versao, vPafEcf_VersaoER;
std::string vPafEcf_ChaveA, vPafEcf_ChaveB;
uint16_t vPafEcf_ChaveEmbaralhar = cPafEcf_ChaveEmbaralhar;
std::string vPafEcf_ArqRegistro;
std::vector<std::string> vPafEcf_DemaisArqNome, vPafEcf_DemaisArqMd5;
std::string NR_LAUDO, MD5, Md5_TodosExe, ECF_ArqListaMD5_Nome, ECF_ArqListaMD5_MD5;
std::string MODELO_ECF, NUMSERIE_ECF, GT_ECF;
TDateTime DtInstSB = 0;
std::string HoraInstSB;

namespace {

constexpr const char* kSecaoPaf = "PAF-ECF";
constexpr const char* kSecaoCnf = "ECF_CNF";
constexpr int kDemaisArqGravados = 200;
constexpr int kDemaisArqSempre = 10;

// An INI file as the registration keeps it: sections and "key=value" lines in the Windows code page; sections and
// keys found without regard to case, values trimmed (and unquoted) when read. A write changes only its keys.
class TArquivoIni {
public:
    explicit TArquivoIni(const std::string& arquivo) : m_arquivo(arquivo)
    {
        QFile f(QString::fromStdString(CaminhoReal(arquivo)));
        if (!f.open(QIODevice::ReadOnly))
            return;
        const std::string texto = Cp1252ParaUtf8(f.readAll().toStdString());
        size_t i = 0;
        while (i <= texto.size()) {
            size_t fim = texto.find('\n', i);
            if (fim == std::string::npos)
                fim = texto.size();
            std::string linha = texto.substr(i, fim - i);
            if (!linha.empty() && linha.back() == '\r')
                linha.pop_back();
            if (!(fim == texto.size() && linha.empty()))
                m_linhas.push_back(linha);
            i = fim + 1;
        }
    }

    bool Ler(const std::string& secao, const std::string& chave, std::string& valor) const
    {
        const long i = Achar(secao, chave);
        if (i < 0)
            return false;
        const std::string& l = m_linhas[size_t(i)];
        std::string v = Trim(l.substr(l.find('=') + 1));
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        valor = v;
        return true;
    }

    // A value that a line cannot hold (a line break) is refused.
    void Escrever(const std::string& secao, const std::string& chave, const std::string& valor)
    {
        if (valor.find_first_of("\r\n") != std::string::npos)
            throw Exception("Valor inválido para \"" + chave + "\".");
        const std::string linha = chave + "=" + valor;
        const long i = Achar(secao, chave);
        if (i >= 0) {
            m_linhas[size_t(i)] = linha;
            return;
        }
        long s = Secao(secao);
        if (s < 0) {
            m_linhas.push_back("[" + secao + "]");
            m_linhas.push_back(linha);
            return;
        }
        size_t fim = size_t(s) + 1;
        while (fim < m_linhas.size() && !EhSecao(m_linhas[fim]))
            ++fim;
        // After the section's last key, before its trailing blank lines.
        while (fim > size_t(s) + 1 && Trim(m_linhas[fim - 1]).empty())
            --fim;
        m_linhas.insert(m_linhas.begin() + long(fim), linha);
    }

    // The whole file or nothing; raises Exception with the reason.
    void Salvar() const
    {
        std::string texto;
        for (const std::string& l : m_linhas)
            texto += l + "\r\n";
        core::Arquivo_GravarInteiro(m_arquivo, Utf8ParaCp1252(texto));
    }

private:
    static bool EhSecao(const std::string& linha)
    {
        const std::string t = Trim(linha);
        return t.size() >= 2 && t.front() == '[' && t.back() == ']';
    }
    long Secao(const std::string& secao) const
    {
        for (size_t i = 0; i < m_linhas.size(); ++i)
            if (EhSecao(m_linhas[i]) && SameText(Trim(Trim(m_linhas[i]).substr(1, Trim(m_linhas[i]).size() - 2)), secao))
                return long(i);
        return -1;
    }
    long Achar(const std::string& secao, const std::string& chave) const
    {
        const long s = Secao(secao);
        if (s < 0)
            return -1;
        for (size_t i = size_t(s) + 1; i < m_linhas.size() && !EhSecao(m_linhas[i]); ++i) {
            const size_t igual = m_linhas[i].find('=');
            if (igual != std::string::npos && SameText(Trim(m_linhas[i].substr(0, igual)), chave))
                return long(i);
        }
        return -1;
    }

    std::string m_arquivo;
    std::vector<std::string> m_linhas;
};

std::string Embaralhar(const std::string& texto)
{
    std::string r;
    core::EmbaralhaTexto(texto, vPafEcf_ChaveEmbaralhar, r);
    return r;
}

void LerTexto(const TArquivoIni& ini, const char* secao, const char* chave, std::string& valor)
{
    ini.Ler(secao, chave, valor);
}
void LerEmbaralhado(const TArquivoIni& ini, const char* secao, const char* chave, std::string& valor)
{
    std::string v;
    if (ini.Ler(secao, chave, v))
        valor = Embaralhar(v);
}

// "dd/mm/yyyy"; anything else keeps the value.
void LerData(const TArquivoIni& ini, const char* secao, const char* chave, TDateTime& valor)
{
    std::string v;
    int d = 0, m = 0, a = 0;
    char resto = 0;
    if (!ini.Ler(secao, chave, v) || std::sscanf(v.c_str(), "%d/%d/%d%c", &d, &m, &a, &resto) != 3)
        return;
    try {
        valor = EncodeDate(a, m, d);
    } catch (const Exception&) {
    }
}

uint16_t ChaveEmbaralharConfigurada()
{
    const std::string v = Registro_EstacaoTexto(kPafEcf_ChaveEmbaralharValor, "");
    try {
        size_t n = 0;
        const unsigned long k = std::stoul(v, &n, 0);
        if (n == v.size() && k <= 0xFFFF)
            return uint16_t(k);
    } catch (const std::exception&) {
    }
    return cPafEcf_ChaveEmbaralhar;
}

std::string ArqRegistro()
{
    return vPafEcf_ArqRegistro.empty() ? PafEcf_Pasta() + cPafEcf_ArqRegistroNome : vPafEcf_ArqRegistro;
}

// "Não reconhecido" with its ASCII letters in upper case.
std::string MaiusculasAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

void CampoVazioAdd(std::string& lista, const std::string& nome, const std::string& valor)
{
    if (!Trim(valor).empty())
        return;
    if (!lista.empty())
        lista += ", ";
    lista += nome;
}

std::string Executavel()
{
    if (shell::vModoPrograma == "7Kd")
        return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    return shell::vModoPrograma == "Pdv" ? "Caldrivo.exe" : "Mervan.exe";
}

} // namespace

namespace {
std::string g_pastaDefinida;
}

std::string PafEcf_Pasta()
{
    return g_pastaDefinida.empty() ? core::Atualizacao_PastaPrograma() : g_pastaDefinida;
}

const std::string& PafEcf_PastaDefinida()
{
    return g_pastaDefinida;
}

void PafEcf_DefinirPasta(const std::string& pPasta)
{
    g_pastaDefinida = pPasta;
    if (!g_pastaDefinida.empty() && g_pastaDefinida.back() != '/' && g_pastaDefinida.back() != '\\')
        g_pastaDefinida += '/';
}

std::string PafEcf_ListaTexto(const std::string& pPasta, std::string& pProprioMd5)
{
    vPafEcf_DemaisArqNome.clear();
    vPafEcf_DemaisArqMd5.clear();
    const std::string cnpj = core::CompletaCaractere(core::LimpaCnpj(SoftwareHouse_Cnpj()), "E", "0", 14);
    const std::string ie = core::CompletaEspacosDireita(SoftwareHouse_IE(), 14);
    std::string t = "N1" + cnpj + ie + core::CompletaEspacosDireita(SoftwareHouse_IM(), 14) +
                    core::CompletaEspacosDireita(SoftwareHouse_RazaoSocial(), 50) + "\r\n";
    t += "N2" + core::CompletaEspacosDireita(NR_LAUDO, 10) + core::CompletaEspacosDireita(vPafEcf_Nome, 50) +
         core::CompletaEspacosDireita("01.10", 10) + "\r\n";
    // Linux has no "*.exe": the program's executables are the executable files of its folder.
    const QFileInfoList arquivos = QDir(QString::fromStdString(CaminhoReal(pPasta)))
                                       .entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    const std::string proprio = UpperCase(pPasta + vPafEcf_Executavel);
    int n3 = 0;
    for (const QFileInfo& a : arquivos) {
        const std::string nome = a.fileName().toStdString();
        core::TMd5Digest d{};
        core::Md5_Arquivo(pPasta + nome, d);
        const std::string md5 = core::Md5_ParaHex(d);
        if (UpperCase(pPasta + nome) != proprio) {
            if (int(vPafEcf_DemaisArqNome.size()) < cPafEcf_DemaisArqMax) {
                vPafEcf_DemaisArqNome.push_back(nome);
                vPafEcf_DemaisArqMd5.push_back(md5);
            }
        } else
            pProprioMd5 = md5;
        t += "N3" + core::CompletaEspacosDireita(nome, 50) + md5 + "\r\n";
        ++n3;
    }
    t += "N9" + cnpj + ie + core::IntParaStrZeros(n3, 6);
    return t;
}

void GeraListaMd5PafEcf(std::string& pMd5)
{
    ECF_ArqListaMD5_Nome = PafEcf_Pasta() + cPafEcf_ArqListaNome;
    std::string proprio;
    bool gravado = false;
    try {
        const std::string texto = PafEcf_ListaTexto(PafEcf_Pasta(), proprio);
        if (!proprio.empty() && proprio != MD5)
            MD5 = proprio;
        // Without a usable signing key the list stays as it is: its signing would stop at a box at every load.
        std::string modulo, expoente;
        const bool chave = core::ArquivoTexto_EadChaveNumeros(modulo, expoente);
        core::Senha_Apagar(expoente);
        if (!chave) {
            pMd5 = ECF_ArqListaMD5_MD5;
            return;
        }
        QFile::remove(QString::fromStdString(CaminhoReal(ECF_ArqListaMD5_Nome)));
        gravado = core::ArquivoFiscal_Salvar(ECF_ArqListaMD5_Nome, texto, false, true, false);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        gravado = false;
    }
    pMd5.clear();
    ECF_ArqListaMD5_MD5.clear();
    // A list that was not written has no digest: a stale one would vouch for a file that is not there.
    if (!gravado)
        return;
    core::TMd5Digest d{};
    core::Md5_Arquivo(ECF_ArqListaMD5_Nome, d);
    ECF_ArqListaMD5_MD5 = pMd5 = core::Md5_ParaHex(d);
    if (Md5_TodosExe.empty())
        Md5_TodosExe = pMd5;
}

bool PafEcf_ArqRegistroLer(bool pRecriarLista, const std::string& pArquivo)
{
    const TArquivoIni ini(pArquivo);
    NR_LAUDO = Registro_EstacaoTexto(kPafEcf_NrLaudoValor, cPafEcf_NrLaudo);
    LerTexto(ini, kSecaoPaf, "MD5", MD5);
    LerEmbaralhado(ini, kSecaoPaf, "Md5_TodosExe", Md5_TodosExe);
    LerTexto(ini, kSecaoPaf, "ECF_ArqListaMD5_Nome", ECF_ArqListaMD5_Nome);
    LerEmbaralhado(ini, kSecaoPaf, "ECF_ArqListaMD5_MD5", ECF_ArqListaMD5_MD5);
    if (pRecriarLista || Trim(MD5).empty()) {
        std::string md5;
        GeraListaMd5PafEcf(md5);
    }
    LerEmbaralhado(ini, kSecaoCnf, "MODELO_ECF", MODELO_ECF);
    LerEmbaralhado(ini, kSecaoCnf, "NUMSERIE_ECF", NUMSERIE_ECF);
    LerEmbaralhado(ini, kSecaoCnf, "GT_ECF", GT_ECF);
    LerData(ini, kSecaoCnf, "DtInstSB", DtInstSB);
    LerTexto(ini, kSecaoCnf, "HoraInstSB", HoraInstSB);
    // The pending cancellation's section, which the cancellation keeps up to date in this file from now on.
    Cancelamento_PendenciaLer(pArquivo);
    return true;
}

bool PafEcf_ArqRegistroGravar(const std::string& pArquivo)
{
    for (;;) {
        try {
            TArquivoIni ini(pArquivo);
            ini.Escrever(kSecaoPaf, "OBS", "Informações contidas na homologação");
            ini.Escrever(kSecaoPaf, "NR_LAUDO", NR_LAUDO);
            ini.Escrever(kSecaoPaf, "MD5", MD5);
            ini.Escrever(kSecaoPaf, "Md5_TodosExe", Embaralhar(Md5_TodosExe));
            ini.Escrever(kSecaoPaf, "ECF_ArqListaMD5_Nome", ECF_ArqListaMD5_Nome);
            ini.Escrever(kSecaoPaf, "ECF_ArqListaMD5_MD5", Embaralhar(ECF_ArqListaMD5_MD5));
            for (int n = 1; n <= kDemaisArqGravados; ++n) {
                const std::string nome = size_t(n) <= vPafEcf_DemaisArqNome.size() ? vPafEcf_DemaisArqNome[n - 1] : "";
                const std::string md5 = size_t(n) <= vPafEcf_DemaisArqMd5.size() ? vPafEcf_DemaisArqMd5[n - 1] : "";
                if (nome.empty() && n > kDemaisArqSempre)
                    continue;
                ini.Escrever(kSecaoPaf, "ECF_DemaisArq_NOME_" + std::to_string(n), nome);
                ini.Escrever(kSecaoPaf, "ECF_DemaisArq_MD5_" + std::to_string(n), md5);
            }
            ini.Escrever(kSecaoCnf, "MODELO_ECF", Embaralhar(MODELO_ECF));
            ini.Escrever(kSecaoCnf, "NUMSERIE_ECF", Embaralhar(NUMSERIE_ECF));
            if (!Trim(GT_ECF).empty())
                ini.Escrever(kSecaoCnf, "GT_ECF", Embaralhar(GT_ECF));
            ini.Escrever(kSecaoCnf, "DtInstSB", core::Data_Texto(DtInstSB));
            ini.Escrever(kSecaoCnf, "HoraInstSB", HoraInstSB);
            ini.Salvar();
            if (!Cancelamento_PendenciaEscrever(pArquivo))
                throw Exception("Falha ao gravar \"" + pArquivo + "\".");
            return true;
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception&) {
            if (!core::Msg_ConfirmacaoJanela(nullptr, "Deseja tentar novamente?", core::cCaixaMedia)) {
                Application->Terminate();
                Abort();
            }
        }
    }
}

bool PafEcf_ArqRegistroRecarregar()
{
    PafEcf_ArqRegistroLer(false, ArqRegistro());
    GT_ECF.clear();
    PafEcf_ArqRegistroGravar(ArqRegistro());
    return true;
}

bool PafEcf_ArqRegistroAtualizar()
{
    PafEcf_ArqRegistroRecarregar();
    Ecf_ConferirGT(true);
    PafEcf_ArqRegistroGravar(ArqRegistro());
    return true;
}

bool PafEcf_Inicializar(TForm* pForm, bool pRecriarLista)
{
    vPafEcf_ChaveEmbaralhar = ChaveEmbaralharConfigurada();
    vPafEcf_ArqRegistro = PafEcf_Pasta() + cPafEcf_ArqRegistroNome;
    vPafEcf_Nome = "Mervan";
    vPafEcf_Executavel = Executavel();
    vPafEcf_Versao = "1.0";
    vPafEcf_VersaoER = "2223";
    core::ArquivoTexto_EadChaveNumeros(vPafEcf_ChaveA, vPafEcf_ChaveB);
    NR_LAUDO.clear();
    MD5.clear();
    Md5_TodosExe.clear();
    MODELO_ECF.clear();
    NUMSERIE_ECF.clear();
    GT_ECF.clear();
    HoraInstSB.clear();
    const TDateTime hoje = core::Data_SoData(Now());
    DtInstSB = hoje;

    const std::string arquivo = vPafEcf_ArqRegistro;
    if (!FileExists(arquivo)) {
        if (shell::vPar_Venda_HabilitarTelaSimplificada)
            MODELO_ECF = MaiusculasAscii("Não reconhecido");
        else if (!PafEcf_ArqRegistroGravar(arquivo))
            return false;
    }

    bool resultado = false;
    if (FileExists(arquivo)) {
        resultado = PafEcf_ArqRegistroLer(pRecriarLista, arquivo);
        if (pRecriarLista && Fiscal_PafEcfHomologado())
            core::Msg_InformacaoForm(pForm, "AnexoX foi gerado.\r\n\r\n" + ECF_ArqListaMD5_Nome, core::cCaixaPadrao);
        std::string vazios;
        CampoVazioAdd(vazios, "NR_LAUDO", NR_LAUDO);
        CampoVazioAdd(vazios, "MD5", MD5);
        if (!vazios.empty()) {
            core::Msg_ErroForm(pForm,
                               "No arquivo \r\n'" + arquivo + "' \r\nexiste campo(s) sem preechimento (" + vazios +
                                   "), verifique!",
                               core::cCaixaPadrao);
            resultado = false;
        }
        if (shell::vCfg_POSSUI_IF == "S" && resultado) {
            Ecf_CorrigirEstado(pForm, false);
            Ecf_ModeloSuportado(pForm);
            const bool jaLidos =
                !Trim(vEcf_Modelo).empty() && !Trim(vEcf_NumSerie).empty() && !Trim(vEcf_GT).empty();
            if (shell::vPar_Venda_HabilitarTelaSimplificada || !jaLidos) {
                // A printer that is not the registered one leaves the registration as it was.
                if (!Ecf_ConferirModelo(true) || !Ecf_ConferirNumSerie(true) || !Ecf_ConferirGT(true))
                    return false;
                if (DtInstSB == hoje)
                    DtInstSB = EncodeDate(2010, 6, 9);
                if (HoraInstSB.empty())
                    HoraInstSB = "08:50:01";
                Ecf_Identificar(pForm, false);
                AcEcfDia_ReducaoZ(pForm);
                Ecf_ReducaoZPendente(pForm, true);
            }
        }
    } else {
        core::Msg_ErroForm(pForm, "O arquivo \r\n'" + arquivo + "' \r\npode não estar configurado, verifique!",
                           core::cCaixaPadrao);
        resultado = false;
    }

    PafEcf_ArqRegistroGravar(arquivo);
    // An interrupted cancellation is finished before any fiscal work.
    if (DmEcf && shell::DMMaster)
        DmEcf->DbEcfPedi01_CancelarPendencia(pForm, shell::DMMaster->executa, shell::DMMaster->IBCTransaction_Venda);
    return resultado;
}

} // namespace fiscal
