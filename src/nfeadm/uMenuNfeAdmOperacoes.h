// uMenuNfeAdmOperacoes.h - the document operations of the administration screen that change a document or its
// record: which ticked row a correction letter is for, deleting the record of an unapproved document (only
// when the tax authority does not hold it) and removing a stored tax-authority XML that carries no
// authorisation. No widget and no box: the screen asks for the authorisation code, calls these and shows the
// answer.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>

namespace nfe {
class TFBibliotecaACBrNFe;
}

namespace nfeadm {

// The list's filter and current row, put back however the operation ends.
class TListaGuardada {
public:
    explicit TListaGuardada(TDataSet& d)
        : m_d(d), m_filtro(d.Filter()), m_filtrado(d.Filtered()), m_marca(d.Active() ? d.GetBookmark() : -1)
    {
        m_d.DisableControls();
    }
    ~TListaGuardada()
    {
        if (m_d.Active()) {
            m_d.Filter(m_filtro);
            m_d.Filtered(m_filtrado);
            if (m_marca < 0 || !m_d.GotoBookmark(m_marca))
                m_d.First();
        }
        m_d.EnableControls();
    }
    void Filtrar(const std::string& pExpressao)
    {
        m_d.Filter(pExpressao);
        m_d.Filtered(true);
        m_d.First();
    }

private:
    TDataSet& m_d;
    std::string m_filtro;
    bool m_filtrado;
    int m_marca;
};

inline constexpr const char* cMsgCartaNFCe = "Não é possível gerar carta de correção para NFCe!";
inline constexpr const char* cMsgCartaNenhum = "Deverá selecionar um pedido!";
inline constexpr const char* cMsgCartaMaisDeUm = "Deverá selecionar apenas um pedido!";
inline constexpr const char* cMsgCartaOutraLoja = "Você não está logado na loja desse pedido!!";
inline constexpr const char* cMsgCartaNaoAutorizada =
    "Não é possível fazer uma Carta de correção\r\npara \"NFe/NFCe não enviada ou enviada em contingência\"!";
inline constexpr const char* cMsgCartaCancelada =
    "Não é possível fazer uma Carta de correção\r\npara \"NFe/NFCe cancelada\"!";
inline constexpr const char* cMsgApagarSemNota = "Deverá selecionar uma nota antes";
inline constexpr const char* cMsgApagarFalhou = "Não foi possível  remover a \"NFe/NFCe\"!";
inline constexpr const char* cMsgApagarSucesso = "\"NFe/NFCe\" foi removida com sucesso!";
inline constexpr const char* cMsgXmlRemoverFalhou = "Não foi possível  remover \"Xml sem assinatura\"!";
inline constexpr const char* cMsgXmlRemoverSucesso = "\"Xml sem assinatura\" foi removido com sucesso!";

// The status code of the authorisation protocol of a stored document XML (protNFe/infProt/cStat); 0 without
// one or when the text is no XML.
int MenuNfeAdm_XmlCStat(const std::string& pXml);
// The protocol authorises the document (100, or 150 out of time).
bool MenuNfeAdm_XmlAutorizado(const std::string& pXml);

// The correction letter's choice among the ticked rows: the refusal (empty Mensagem and empty Pedido when a row
// of an unknown model ends it silently), or the one NF-e row's order and number.
struct TMenuNfeAdmCartaEscolha {
    std::string Mensagem;
    std::string Pedido, Numero;
    bool Abrir() const { return Mensagem.empty() && !Pedido.empty(); }
};
// Walks every ticked row (whatever the screen's filter shows); the list comes back with its filter and its
// current row.
TMenuNfeAdmCartaEscolha MenuNfeAdm_CartaCorrecaoEscolher(TDataSet& CdsNota01, const std::string& pLojaEstacao);

// What a deletion of unapproved documents did.
struct TMenuNfeAdmApagamento {
    std::string Mensagem;   // the text to show (none when nothing was asked)
    bool Sucesso = false;
    int Apagadas = 0;       // records deleted, in the database and the list
    int Autorizadas = 0;    // rows the authority answered authorised: stored as such and kept
};

// The ticked unapproved rows, else the current row's order; for each, the authority is asked first: the
// document it answers authorised is stored so and kept, one it does not hold (217) is deleted, any other answer
// (or no answer) deletes nothing at all. A row without any XML was never signed: nothing to ask. The deletions
// commit together, a lost commit answer is settled by reading the records back. The list keeps its filter.
TMenuNfeAdmApagamento MenuNfeAdm_NaoAprovadasApagar(TForm* pTela, nfe::TFBibliotecaACBrNFe& pHost,
                                                    TIBCConnection& pConexao, TDataSet& CdsNota01);

// The current row's stored tax-authority XML and status cleared in the database and the list; the text to
// show and whether it was removed.
struct TMenuNfeAdmRemocao {
    std::string Mensagem;
    bool Sucesso = false;
};
TMenuNfeAdmRemocao MenuNfeAdm_XmlSemAssinaturaRemover(TIBCConnection& pConexao, TDataSet& CdsNota01);

} // namespace nfeadm
