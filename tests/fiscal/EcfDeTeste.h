// EcfDeTeste.h - a fiscal-printer station over the emulator, for the tests of the fiscal layer and its callers.
// The layer's result state, the fiscal data module and the printer are put back after every test (test state
// part "fiscal: impressora"); the station's settings go back with the station record.
#pragma once
#include "apoio/EstadoDeTeste.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uCat52VivaNota.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "core/bibliotecaArquivoTexto.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <QDir>
#include <fstream>
#include <openssl/evp.h>
#include <openssl/pem.h>

inline const bool g_estadoImpressoraFiscal = EstadoDeTeste_Guardar("fiscal: impressora", [] {
    auto camadas = EstadoDeTeste_Copias(fiscal::vEcf_Retorno, fiscal::vEcf_ACK, fiscal::vEcf_ST1, fiscal::vEcf_ST2,
        fiscal::vEcf_UltimoErro, fiscal::vEcf_FimDePapel, fiscal::vEcf_PoucoPapel, fiscal::vEcf_CupomAberto,
        fiscal::vEcf_Data, fiscal::vEcf_Hora, fiscal::vEcf_CupomData, fiscal::vEcf_CupomHora, fiscal::vEcf_COO,
        fiscal::vEcf_PedidoDoCoo, fiscal::DmEcf, fiscal::vMotivoCancelamento_PermitirCancelar,
        fiscal::vCancelarPedi01Coo, fiscal::vCancelarPedi01Pedido, fiscal::vCancelarPedi01Cod_Usr,
        fiscal::vEcf_Ativo, fiscal::vEcf_MsgPoucoPapel, fiscal::vCat52_ConversaoMsg,
        fiscal::vEcf_Modelo, fiscal::vEcf_NumSerie, fiscal::vEcf_GT, fiscal::vEcf_NumEcf, fiscal::vEcf_Cnpj,
        fiscal::vEcf_IE, fiscal::vEcf_NumVersao, fiscal::vEcf_DataMovimento, fiscal::vEcf_DataUltimaZ,
        fiscal::vEcf_HoraUltimaZ, fiscal::vEcf_UltimaZ_DataMovimento, fiscal::vEcf_CCF, fiscal::vEcf_GNF,
        fiscal::vEcf_GRG, fiscal::vEcf_CDC, fiscal::NR_LAUDO, fiscal::MODELO_ECF, fiscal::NUMSERIE_ECF,
        fiscal::GT_ECF, fiscal::vFiscalGanchos)();
    return [camadas] {
        camadas();
        // The printer the program starts with: the emulator, just switched on.
        ImpressoraFiscal_Definir(nullptr);
        ImpressoraFiscal_Emulador().Reiniciar();
    };
});

// The PAF-ECF registration file and list of executables of each test live in a folder of its own, never beside
// the test program, so that no test reads what another wrote.
inline const bool g_estadoPastaPafEcf = EstadoDeTeste_Guardar("fiscal: pasta do PAF-ECF", [] {
    auto pasta = std::make_shared<QTemporaryDir>();
    const std::string antes = fiscal::PafEcf_PastaDefinida();
    fiscal::PafEcf_DefinirPasta(pasta->path().toStdString());
    // The program's own executable there, a small one: its digest is the registration's MD5.
    QFile proprio(pasta->filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    if (proprio.open(QIODevice::WriteOnly)) {
        proprio.write("programa");
        proprio.close();
        proprio.setPermissions(proprio.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }
    return [pasta, antes] { fiscal::PafEcf_DefinirPasta(antes); };
});

// The arguments of every command of that name the printer received, in order; how many there were.
inline std::vector<std::vector<std::string>> EcfArgumentos(const TImpressoraFiscalEmulador& pEcf,
                                                           const std::string& pNome)
{
    std::vector<std::vector<std::string>> r;
    for (const TComandoFiscal& c : pEcf.Comandos())
        if (c.nome == pNome)
            r.push_back(c.argumentos);
    return r;
}
inline long EcfVezes(const TImpressoraFiscalEmulador& pEcf, const std::string& pNome)
{
    return long(EcfArgumentos(pEcf, pNome).size());
}

// The station drives a fiscal printer of model 1 (the drawer as given); the emulator is fresh and recording.
struct EstacaoComEcf {
    explicit EstacaoComEcf(bool gaveta = false)
    {
        shell::vCfg_POSSUI_IF = "S";
        shell::vCfg_IF = 1;
        shell::vCfg_POSSUI_GAVETA = gaveta;
        fiscal::Ecf_RetornoLimpar();
        fiscal::vEcf_UltimoErro.clear();
        // Identity is read once per run: each test meets its printer afresh.
        fiscal::vEcf_Modelo.clear();
        fiscal::vEcf_NumSerie.clear();
    }
    // The printer's tables as its activation loads them (pFormas programmed first, when given): payments go
    // under the index of the form of their description. The commands of the load are forgotten.
    void TabelasCarregar(std::vector<TFormaPagamentoFiscal> pFormas = {})
    {
        if (!pFormas.empty())
            ecf.FormasPagamento(std::move(pFormas));
        fiscal::Ecf_FormasPgtoCarregar();
        fiscal::Ecf_ComprovantesNaoFiscaisCarregar();
        ecf.EsquecerComandos();
    }
    TImpressoraFiscalEmuladorEscopo escopo;
    TImpressoraFiscalEmulador& ecf = *escopo;
};

// The station's EAD key while it lives: a fresh RSA key written to the work root and named by the key setting.
struct ChaveEadDeTeste {
    static constexpr const char* kArquivo = "C:\\Mervan\\OpenSSL\\chave-teste.pem";
    ChaveEadDeTeste()
    {
        EVP_PKEY* k = EVP_RSA_gen(1024u);
        QDir().mkpath(QString::fromStdString(CaminhoReal("C:\\Mervan\\OpenSSL")));
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        std::ofstream(CaminhoReal(kArquivo), std::ios::binary) << std::string(p, size_t(n));
        BIO_free(b);
        EVP_PKEY_free(k);
        TRegistry reg;
        reg.OpenKey("\\Software\\Quintorra\\Mervan", true);
        reg.WriteString(core::kArquivoTexto_EadChaveValor, kArquivo);
    }
    ~ChaveEadDeTeste()
    {
        TRegistry reg;
        if (reg.OpenKey("\\Software\\Quintorra\\Mervan", false))
            reg.DeleteValue(core::kArquivoTexto_EadChaveValor);
    }
    ChaveEadDeTeste(const ChaveEadDeTeste&) = delete;
    ChaveEadDeTeste& operator=(const ChaveEadDeTeste&) = delete;
};
