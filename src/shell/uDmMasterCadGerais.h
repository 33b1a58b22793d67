// uDmMasterCadGerais.h - general lookup lists; one instance, made by the program block at start and kept to the end.
//
// Card acquirers and brands, countries, states and cities, a vehicle by plate with gearbox, vehicle and body
// types, CFOP codes, operation natures, tax regimes, seller kinds and roles, and the chart-of-accounts cache.
// The main form fills them at start-up; screens read the tables, copy filtered subsets into tables of their
// own, or locate a code (with a message when asked). User-interface thread only.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uListaPlanoConta.h"
#include <memory>
#include <string>

namespace shell {

enum TTipoDoc_Ver { tdVerVenda, tdVerCompra, tdVerAmbos };
enum TVend01TipoVend { tpVendedor, tpInstrutor, tpResponsavelTecnico };
enum TVend01Cargo { tcGestor, tcGerente, tcSubGerente, tcEstoquista, tcAdministrativo, tcCaixa, tcVendedor };
enum TNatTipo { NtVenda, NtCompra, NtTransf };

// The card-brand list of the installation and the names of the monthly state and city cache files.
inline constexpr const char* cArquivoBandeira = "C:\\Mervan\\Mervan.Bandeira.xml";
inline constexpr const char* cArquivoCdsUF = "CdsUF.Off";
inline constexpr const char* cArquivoCdsCidade = "CdsCidade.Off";

class TDmMasterCadGerais : public TDataModule {
public:
    explicit TDmMasterCadGerais(TComponent* AOwner);
    ~TDmMasterCadGerais() override;

    // In-memory tables; texts longer than their field are cut to it.
    TVirtualTable cdsAdquirente;      // Nome (80)
    TVirtualTable cdsBandeira;        // Nome (80)
    TVirtualTable CdsPais;            // CodPais (float), NomePais (30)
    TClientDataSet CdsUF;             // UF_COD_IBGE (2), NOME_ESTADO (30), UF (2)
    TClientDataSet CdsCidade;         // MUNICIPIO_COD_IBGE (7), UF_COD_IBGE (2), NOME_MUNICIPIO (50)
    TVirtualTable cdsCad_Veiculo;     // Placa (8), Cod_Uf (2), Uf (2), Renavam (11), Tara, TVeiculo, TCarroceria
    TVirtualTable cdsCambio;          // Cambio, Nome (40)
    TVirtualTable cdsTipoVeiculo;     // TVeiculo, Nome (40)
    TVirtualTable cdsTipoCarroceria;  // TCarroceria, Nome (40)
    TVirtualTable CdsCfop;            // Dentro, CodCfop (4), NomeCfop (50), Tipo (1)
    TVirtualTable cdsNatOper;         // Order, Id, Nome (50), lkIdNome (80), Tipo (1)
    TVirtualTable CdsRegimeTributario;  // Id, Descricao (60)
    TVirtualTable cdsVendCargo;       // Id, Nome (40)
    // Copy targets of the openers: they take the columns of AREA01, COND01 and TIPO_DOC at the first open.
    TVirtualTable cdsArea01, cdsCond01, cdsTipoDoc;

    // First-stack queries on the main connection.
    TIBCQuery QryUF, QryCidade, TIPO_DOC;
    std::string vQryInicial_CAD_UF, vQryInicial_Cad_Cidade;

    TDataSource dsAdquirente{nullptr}, dsBandeira{nullptr}, dsPais{nullptr}, dsUF{nullptr}, dsCidade{nullptr}, dsCambio{nullptr},
        dsTipoVeiculo{nullptr}, dsTipoCarroceria{nullptr}, dsCfop{nullptr}, dsNatOper{nullptr}, dsRegimeTributario{nullptr},
        dsVendCargo{nullptr}, dsTipoDoc{nullptr};

    std::unique_ptr<TListaPlanoConta> vListaPlanoConta;

    // ---- start-up fillers (each empties its table first)
    void PreencheTableTipoCambio();
    // By the general parameter vPar_TpNegAutoEscola: the driving-school types or the cargo ones.
    void PreencheTableTipoVeiculo();
    void PreencheTableTipoCarroceria();
    // The brands of the list file; a missing or unreadable file leaves the table empty. Always true.
    bool XmlBandeira_Ler(TForm* pChamadoPeloForm);
    // The acquirers with rates for the station's store; true when there are any.
    bool cdsAdquirente_Preenche();
    // Countries, then states and cities from this month's cache files, read from the database (and the files
    // written) when a file is missing, empty or damaged. A failure is shown and start-up goes on.
    void PreencheTableUf_Cidade();
    // The six countries, and the foreign state "99"/"EX" and city "9999999" ensured in the database.
    void PreencheTablePaises();
    void PreencheTableCfop();
    void PreencheTableNatOper();
    void PreencheTableRegimeTributario();
    void PreencheTableVend01Cargo();

    // ---- locate family: true and the table on the row when found; false (with the message when asked)
    bool PreencheTableCambioDeFiltroLocaliza(TDataSet& pCdsDestino, int pCambio, bool pShowMessage);
    bool PreencheTableCambioDeFiltroLocaliza(int pCambio, bool pShowMessage);
    bool PreencheTableTipoVeiculoDeFiltroLocaliza(TDataSet& pCdsDestino, int pTVeiculo, bool pShowMessage);
    bool PreencheTableTipoVeiculoDeFiltroLocaliza(int pTVeiculo, bool pShowMessage);
    bool PreencheTableTipoCarroceriaDeFiltroLocaliza(TDataSet& pCdsDestino, int pTCarroceria, bool pShowMessage);
    bool PreencheTableTipoCarroceriaDeFiltroLocaliza(int pTCarroceria, bool pShowMessage);
    bool PreencheTableCfopDeFiltroLocaliza(TForm* pChamadoPeloForm, TDataSet& pCdsDestino, bool pShowMessage,
                                           const std::string& pCfop);
    bool PreencheTableCfopDeFiltroLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, const std::string& pCfop);
    bool PreencheTableNatOperDeFiltroLocaliza(TDataSet& pCdsDestino, bool pShowMessage, int pId);
    bool PreencheTableNatOperDeFiltroLocaliza(bool pShowMessage, int pId);
    // The role's name; empty (with the message when asked) for an id not in the table.
    std::string PreencheTableVend01CargoLocaliza(TForm* pChamadoPeloForm, bool pShowMessage, int pId);

    // ---- filter family: the target is emptied, then given the matching rows in the order of the source
    void PreencheTableCfopDeFiltro(TVirtualTable& pCdsDestino, bool pDentroDoEstado, const std::string& pTipo);
    // Natures of the order kind that are sale natures (NtVenda) or transfer natures (NtTransf), by Order.
    void PreencheTableNatOperDeFiltro(TVirtualTable& pCdsDestino, const std::string& pTipo, TNatTipo pNatTipo);

    // ---- checks and conversions
    static bool Cfop_Devolucao(const std::string& pCFOP);
    static bool NatOper_Venda(int pId);
    static bool NatOper_Transferencia(int pId);
    static std::string Vend01TipoVendToStr(TVend01TipoVend pTipoVend);
    static std::string Vend01TipoVendToNome(TVend01TipoVend pTipoVend);
    // VEND01.TIPOVEND: "I" instructor, "RT" technical manager, anything else a seller.
    static TVend01TipoVend StrToVend01TipoVend(const std::string& pTipoVend);
    static std::string StrToVend01TipoVendNome(const std::string& pTipoVend);
    static int Vend01CargoToInt(TVend01Cargo pCargo);
    // 1 to 6 their role, any other number a seller.
    static TVend01Cargo IntToVend01Cargo(int pCargo);
    // Key of a payment's picture in CAD_FOTO: order|installment|store.
    static std::string Paga01_CadFoto_ValorChave(const std::string& pPedido, const std::string& pParcela,
                                                 const std::string& pLoja);
    // The 7-digit IBGE code of the city of the state (exact names; "GOIÂNIA" as "GOIANIA"), or empty.
    std::string CidadeNomeToCodigoIbge(const std::string& Uf_Cod_Ibge, const std::string& pNomeCidade);
    // cdsCad_Veiculo holds the vehicle of the plate; false for an invalid plate (the plate routine's
    // message) or one not registered (message).
    bool setCadVeiculo_Pesquisar(TForm* pChamadoPeloForm, const std::string& pPlaca);

    // Chart of accounts by reduced code: a blank code is true with nothing changed; a found code fills the
    // account (code and description) and is true; one not found is told, its code cleared, false.
    bool PlanoContas_Consulta(TForm* pChamadoPeloForm, std::string& pPlanoConta, std::string& pPlanoConta_Descricao);
    bool PlanoContas_ConsultaC(TForm* pChamadoPeloForm, TPlanoConta& pPlanoConta);

    // The CFOP rows of the table as an HTML table in an information box (nothing for an empty table).
    void PreencheTableCfopListShow(TForm* pChamadoPeloForm, TDataSet& pCdsDestino);
    // The HTML body of that box.
    static std::string CfopListaHtml(TDataSet& pCdsDestino);

    // ---- openers: the target gets every row read (second stack); an empty, blank or "%" filter adds no
    // condition; true when there were rows.
    bool Area01Abrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodArea,
                     bool pShowMessage);
    bool Cond01Abrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodArea,
                     const std::string& pCondicao, bool pShowMessage);
    bool TipoDocAbrir(TForm* pChamadoPeloForm, TVirtualTable& cdsRetorno, const std::string& pCodigo,
                      TTipoDoc_Ver pVerLocal, bool pShowMessage);

private:
    void PreencheCacheTabela(TClientDataSet& tabela, TIBCQuery& query, const std::string& sql,
                             const std::string& arquivo);
};

extern TDmMasterCadGerais* DmMasterCadGerais;

// The cache file of a table: a header with the field names, one line per row, and a closing line with the
// row count. Written to a temporary file renamed over the old one, so a reader sees the old file or the new.
bool CacheTabela_Salvar(TDataSet& tabela, const std::string& arquivoReal);
// Appends the file's rows to the open table when the file is whole and its fields are the table's, in
// order; any other file adds nothing and answers false.
bool CacheTabela_Carregar(TMemDataSet& tabela, const std::string& arquivoReal);

} // namespace shell
