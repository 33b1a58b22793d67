// ufrmBuscaClientes.h - "Seleção de Vários Clientes": searches customers of CLIE01 by one of eight keys and ticks
// some of them for a report's filter; ticks last one search. One instance is made by the program block at start.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>
#include <vector>

namespace relatorios {

// The search keys, in the combo's order (the ninth, empty, searches the name).
enum TBuscaClientesChave { bcCodigo, bcRazaoSocial, bcFantasia, bcCnpj, bcCpf, bcCidade, bcAproximada, bcTelefone,
                           bcVazia };

struct TBuscaClientesSelecao {
    std::string Selecao;  // "CODCLIE = '000012' or CODCLIE = '000340'"
    std::string Tipo;     // "000012 MARIA" for one customer, "VÁRIOS" for more
    std::vector<std::string> Codigos;
};

// The ticked rows of pLista (Checar, CODCLIE, NOME), in its order.
TBuscaClientesSelecao BuscaClientes_Resultado(TDataSet& pLista);
// The ticked customers on the report's own column, bound.
std::string BuscaClientes_Condicao(const std::string& pCampo, const std::vector<std::string>& pCodigos,
                                   core::TSqlParametros& pParametros);

// A typed code as the customer code: the number in six digits ("12" → "000012"), a negative one after its sign
// in five ("-1" → "-00001"); a text that is no number is 0.
std::string BuscaClientes_Codigo(const std::string& pTexto);

// The search over pQryInicial (program text, no where): a prefix (anywhere for "Aproximada") unless the text fills
// the column, then the text itself cut to it; the code as BuscaClientes_Codigo writes it; the value bound.
std::string BuscaClientes_Sql(const std::string& pQryInicial, TBuscaClientesChave pChave, const std::string& pTexto,
                              core::TSqlParametros& pParametros);

class TfrmBuscaClientes : public core::TPesquisa {
public:
    explicit TfrmBuscaClientes(TComponent* AOwner);
    ~TfrmBuscaClientes() override;

    const std::string& EscreveSelecao() const { return str_selecao; }
    const std::string& Tipo() const { return v_tipo; }
    const std::vector<std::string>& Codigos() const { return vCodigos; }

    // The base select, copied from QryClie01; a caller may replace it (program text) before showing.
    std::string vQryInicial_QryClie01;

    TIBCQuery QryClie01;
    TClientDataSet cdsClie01;  // Checar, lk_Checar, CODCLIE, NOME, FANTASIA
    core::TListaPesquisa Lista{*this, cdsClie01};
    TLabel* LblRegistros;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void edPesquisaKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    // The search by pChave for pTexto; the grid focused (pFocarGrid) when it found rows.
    bool Pesquisar(TBuscaClientesChave pChave, const std::string& pTexto, bool pFocarGrid);
    TBuscaClientesChave ChaveEscolhida() const;
    bool TrouxeTudo() const { return vCdsClie01_TrouxeTudo; }
    // The code of the row last found by typing ("" for none), drawn in bold while the grid has no focus.
    const std::string& ClienteEmDestaque() const { return vCdsClie01_Locate; }

private:
    bool Confirmar();
    void Localizar(const std::string& pTexto);

    bool vCdsClie01_TrouxeTudo = false;
    std::string vCdsClie01_Locate;
    std::string str_selecao, v_tipo;
    std::vector<std::string> vCodigos;
};

extern TfrmBuscaClientes* frmBuscaClientes;

} // namespace relatorios
