// ClienteCappta.h - the Cappta TEF client, an outside component server of the stations that have it installed.
//
// The program talks to it only through the calls below. The component server itself does not exist on this
// system: CoClienteCappta::Create makes an instance through the factory set with ClienteCappta_DefinirFabrica
// (tests set an emulator), and without one it fails as a server that is not registered.
//
// An operation (payment, reprint, cancellation) is started by its call and then driven by asking the client for
// its next iteration until one of kind 1 (approved) or 2 (refused). Iterations are told apart by the interfaces
// they support; each interface names its identifier.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The client could not be created, or failed during a call.
class EClienteCappta : public Exception {
public:
    using Exception::Exception;
};

// Own-interface flag: on, the client shows its own windows; off, the program shows its messages.
class IConfiguracoes {
public:
    virtual ~IConfiguracoes() = default;
    bool ExibirInterface = true;
};

// Details of a credit payment. TipoParcelamento: 1 administrator, 2 store.
class IDetalhesCredito {
public:
    virtual ~IDetalhesCredito() = default;
    int QuantidadeParcelas = 1;
    bool TransacaoParcelada = false;
    int TipoParcelamento = 2;
};

class CoConfiguracoes {
public:
    static std::unique_ptr<IConfiguracoes> Create() { return std::make_unique<IConfiguracoes>(); }
};

class CoDetalhesCredito {
public:
    static std::unique_ptr<IDetalhesCredito> Create() { return std::make_unique<IDetalhesCredito>(); }
};

// ---- Iterations.

// Kinds an iteration reports; an operation is over after cIteracaoCapptaAprovada or cIteracaoCapptaRecusada.
constexpr int cIteracaoCapptaAprovada = 1;
constexpr int cIteracaoCapptaRecusada = 2;
constexpr int cIteracaoCapptaMensagem = 3;
constexpr int cIteracaoCapptaRequisicaoParametro = 4;
constexpr int cIteracaoCapptaRequisicaoLista = 5;

class IIteracaoTef {
public:
    virtual ~IIteracaoTef() = default;
    virtual int TipoIteracao() const = 0;
};

// The interface pI when the iteration supports it, else nullptr.
template <class I>
I* ClienteCappta_Suporta(IIteracaoTef* pIteracao)
{
    return dynamic_cast<I*>(pIteracao);
}

class IMensagem : public virtual IIteracaoTef {
public:
    static constexpr const char* IID = "{C4410200-F363-4FFA-8D50-C3475CBAB4A6}";
    virtual std::string Descricao() const = 0;
};

// A question the client asks; answered with EnviarParametro.
class IRequisicaoParametro : public virtual IIteracaoTef {
public:
    static constexpr const char* IID = "{DBAB4B16-D117-4C3D-B8E2-AB3E11640AEA}";
    virtual std::string Mensagem() const = 0;
};

struct TTransacaoCappta {
    std::string NumeroControle, NomeBandeiraCartao, NomeAdquirente, Valor, DataHoraAutorizacao;
};

// A question over a list of transactions (which one to reprint or cancel).
class IRequisicaoParametroListaTransacoes : public virtual IIteracaoTef {
public:
    static constexpr const char* IID = "{013B67B2-5369-4D45-B3D1-BE6DFC9B969A}";
    virtual std::string Mensagem() const = 0;
    virtual std::vector<TTransacaoCappta> Transacoes() const = 0;
};

class IRespostaOperacaoRecusada : public virtual IIteracaoTef {
public:
    static constexpr const char* IID = "{FCE2A076-A595-41F9-BBE9-50AEC491BC94}";
    virtual int CodigoMotivo() const = 0;
    virtual std::string Motivo() const = 0;
};

class IRespostaOperacaoAprovada : public virtual IIteracaoTef {
public:
    static constexpr const char* IID = "{77EF0C8B-2957-40B0-8519-E49DC08F11DA}";
    virtual std::string NumeroCartao() const = 0;  // masked, the last four digits in clear
    virtual std::string NomeAdquirente() const = 0;
    virtual std::string NomeBandeiraCartao() const = 0;
    virtual std::string NumeroControle() const = 0;
    virtual std::string NsuTef() const = 0;         // text; may be empty or not a number
    virtual int64_t NsuAdquirente() const = 0;
    virtual int QuantidadeParcelas() const = 0;
    // The receipts in this order; an absent one is null.
    virtual std::optional<std::string> CupomCliente() const = 0;
    virtual std::optional<std::string> CupomLojista() const = 0;
    virtual std::optional<std::string> CupomReduzido() const = 0;
};

// ---- The client.

// Actions of EnviarParametro.
constexpr int cCapptaAcaoEnviar = 1;
constexpr int cCapptaAcaoCancelar = 2;

class IClienteCappta {
public:
    virtual ~IClienteCappta() = default;
    // 0 authenticated; 1, 2, 3, 4, 7, 8 the client's refusals; other codes may come.
    virtual int AutenticarPdv(const std::string& pCnpj, int pPdv, const std::string& pChaveAutenticacao) = 0;
    virtual void Configurar(const IConfiguracoes& pConfiguracoes) = 0;
    virtual void IniciarMultiCartoes(int pQuantidadeCartoes) = 0;
    virtual void PagamentoDebito(double pValor) = 0;
    virtual void PagamentoCredito(double pValor, const IDetalhesCredito& pDetalhes) = 0;
    // pVia: 1 all, 2 customer, 3 store.
    virtual void ReimprimirUltimoCupom(int pVia) = 0;
    virtual void ReimprimirCupom(const std::string& pNumeroControle, int pVia) = 0;
    virtual void CancelarPagamento(const std::string& pSenhaAdministrativa, const std::string& pNumeroControle) = 0;
    // Waits for the client's next iteration of the operation under way.
    virtual std::unique_ptr<IIteracaoTef> IterarOperacaoTef() = 0;
    virtual void EnviarParametro(const std::string& pParametro, int pAcao) = 0;
    virtual void ConfirmarPagamentos() = 0;
    virtual void DesfazerPagamentos() = 0;
};

using TFabricaClienteCappta = std::function<std::unique_ptr<IClienteCappta>()>;

class CoClienteCappta {
public:
    // A new client; EClienteCappta when the server is not there.
    static std::unique_ptr<IClienteCappta> Create();
};

// The factory behind CoClienteCappta::Create (empty: no server); the previous one comes back.
TFabricaClienteCappta ClienteCappta_DefinirFabrica(TFabricaClienteCappta pFabrica);
