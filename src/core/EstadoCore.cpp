// The core's unit state and caches: the SQL routines' options, last errors and command texts on both stacks, the
// server-time cache, the hooks that the levels above set, the routines' remembered values, the resident forms
// and libraries, and the wait panel.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "core/uFrmBuscaSimples.h"
#include "core/uFrmMensagens.h"
#include "plataforma/web/Http.h"

namespace core {

ESTADO_REGISTRAR("core: SQL", Sql_UltimoErro, Sql_ErroAutoRestaurar, Sql_ErroMensagens, Sql_ErroTentativas,
    Sql_ChaveDuplicada, Sql_TempoAbertura, SqlFD_UltimoErro, SqlFD_ErroAutoRestaurar, SqlFD_ErroMensagens,
    SqlFD_ErroTentativas, Sql_ServidorDataHora, Sql_ServidorDataHoraLocal, Sql_ServidorLeiturasCache);

ESTADO_REGISTRAR("core: comandos", Sql_Campos, Sql_Valores, Sql_CamposValores, Sql_Condicoes);

ESTADO_REGISTRAR("core: modos do acompanhamento", vSemDataDeTrabalho, Sql_ErroNoPrograma);
ESTADO_REGISTRAR("core: ganchos", Db_ConexaoPrincipal, SqlFD_Principal, Pedido_SpGeraPedido, Acesso_Param01ModuloTabela,
    Cad_Foto_Consulta, ErroTraduz_TelefoneSuporte, Relatorio_ControladorDaPrevia, ImpTexto_Porta, ImpTexto_Pagina,
    GanchoMensagens);

ESTADO_REGISTRAR("core: valores", vPastaOffline_Mes, vPastaOffline_Dia, vDataComputador, vSqlCadFoto, vVersaoDisponivel,
    vVersaoNovaDisponivel, vTelefoneUltimaMensagem, vNomeUltimaMensagem, vCepGeral, vEntradaBloqueada,
    vArredondarMultiplicacao, vRede_IpLocal, Excel_Linha, Excel_Coluna, Vt_TempoCarga, vGerNumero_Recusas);

ESTADO_REGISTRAR("core: residentes", FBibliotecaArquivoTexto, FrmBuscaSimples, BibliotecaImagens, frmBibliotecaDisco,
    LogoAnimado_Cliente);

// The wait panel is one form kept to the end of the run. A routine that opens it until a later step (a workbook
// until it is shown) leaves it up when the test stops before that step: closed again, with its wait cursor.
ESTADO_FRACO(frmAguarde)
void Aguarde_Exibir(bool exibir, const std::string& texto, int posicao, int maximo) __attribute__((weak));
ESTADO_REGISTRAR_GUARDA("core: painel de espera", "frmAguarde", []() -> std::function<void()> {
    if (!&frmAguarde || (frmAguarde && frmAguarde->Visible()))
        return {};
    return [] {
        if (frmAguarde && frmAguarde->Visible())
            Aguarde_Exibir(false);
    };
});

} // namespace core
