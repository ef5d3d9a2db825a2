#include "nRuvDMAudIncidIRRF_U.h"

#include "nRuvUtilAudIncidIRRF_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kSQLAuditoria = "SELECT T.* FROM AUDINCIDIRRF T ORDER BY T.CODIGOEVENTO";

// Opened by the eSocial work area under "Auditorias": no menu category of its own.
constexpr TnFatosClasse kFatosAuditoria{.caption = "Auditoria Incidências IRRF X DIRF",
                                        .ordem = 51,
                                        .tabela = "AUDINCIDIRRF",
                                        .sql = kSQLAuditoria};
constexpr TnFatosClasse kFatosConsultaAuditoria = ConsultaDe(
    kFatosAuditoria,
    {.caption = "Auditoria Incidências IRRF X DIRF", .ordem = 51, .direito = TnDireitoClasse::NaoControlado});

int Status(const TnClientDataSet& ds) {
  const TnField& f = ds.FieldByName("STATUS");
  return f.EhNulo() ? 0 : f.ComoInteger();
}
}  // namespace

void TnRuvDMAudIncidIRRF::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), "FiltroTodos", "Todos", {.onExecute = [this](TnAction&) { FiltrarTodos(); }});
  CriarToolButton(ActionsDataSet(), "FiltroRevisar", "Revisar",
                  {.onExecute = [this](TnAction&) { FiltrarRevisar(); }});
  CriarToolButton(ActionsDataSet(), "FiltroAuditados", "Auditados",
                  {.onExecute = [this](TnAction&) { FiltrarAuditados(); }});
  CriarToolButton(ActionsDataSet(), "PersistirAuditoria", "Persistir",
                  {.onExecute = [this](TnAction&) { PersistirAuditoria(); }})
      .SetHint("Persistir Auditoria");
  CriarToolButton(ActionsDataSet(), "ReconsultarEventos", "Reconsultar",
                  {.onExecute = [this](TnAction&) { ReconsultarEventos(); }})
      .SetHint("Reconsultar Eventos");
}

// The pay items created since the last opening join the audit before the
// rows are read.
void TnRuvDMAudIncidIRRF::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  TnRuvUtilAudIncidIRRF::New(Contexto().Conexao())->CarregaTabela();
}

// Its rows come from the pay items: none is added or removed by hand.
void TnRuvDMAudIncidIRRF::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Delete}, false);
  // The state follows the suggestion (ValidarDado): never typed.
  EdEnabledField("STATUS", false);
  controlador_ = std::make_unique<TnRuvControleFiltroAud>(Contexto().Conexao());
  controlador_->ComandoConsulta(kSQLAuditoria).AdicionarObservador(*this);
  controlador_->Executar();
}

void TnRuvDMAudIncidIRRF::AtualizarCards(const TValorCards& valores) { cards_ = valores; }

void TnRuvDMAudIncidIRRF::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  if (Status(ds) == ValorEstadoIRRF(TnEstadoIRRF::tsAuditado)) throw std::runtime_error(kMsgEventoSemDiferencas);
  TnField& sugestao = ds.FieldByName("LOCALINFORMEDIRF");
  if (sugestao.Valor() != sugestao.OldValue())
    ds.FieldByName("STATUS").DefinirValor(ValorEstadoIRRF(TnEstadoIRRF::tsRevisado));
}

void TnRuvDMAudIncidIRRF::Filtrar(const std::string& filtro) {
  TnClientDataSet& ds = nClientDataSet();
  ds.SetFilter(filtro);
  ds.SetFiltered(!filtro.empty());
  Recontar();
}

void TnRuvDMAudIncidIRRF::Recontar() {
  if (controlador_) controlador_->Executar();
}

void TnRuvDMAudIncidIRRF::Recarregar() {
  TnRuvUtilAudIncidIRRF::New(Contexto().Conexao())->CarregaTabela();
  Recontar();
  Refresh();
}

void TnRuvDMAudIncidIRRF::PersistirAuditoria() {
  if (PegarQtdRegistro(Contexto().Conexao(), "AUDINCIDIRRF", "*", "STATUS = 2") == 0) return;
  TnRuvUtilAudIncidIRRF::New(Contexto().Conexao())->PersistirAuditoria();
  Recarregar();
  nMessageDlg(kMsgPersistenciaRealizada, TnTipoDialogo::Informacao, {"OK"});
}

// A failure while starting over is shown and leaves the audit as it was.
void TnRuvDMAudIncidIRRF::ReconsultarEventos() {
  if (nMessageDlg(kPerguntaReconsultar, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction();
  try {
    ExecutarSQLDireto(conexao, "DELETE FROM AUDINCIDIRRF");
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
  Recarregar();
}

void TnRuvDCAudIncidIRRFCon::ConfigurarCampo(TnField* campo) {
  if (!campo || campo->Nome() == "LOCALINFORMEDIRF") {
    TnFieldDefinicao& def = GetDefinicao("LOCALINFORMEDIRF");
    def.SetDisplayLabel("Local Dirf/Informe");
    if (const TnEntradaDef* locais = TnDicionario::Instancia()->EncontrarEntrada("EVENTO_LOCALINFORMEDIRF"))
      def.SetNomesValores(locais->nomesValores);
  }
  TnDMConsulta::ConfigurarCampo(campo);
}

}  // namespace corvane

namespace nRuvDMAudIncidIRRF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAudIncidIRRF>(corvane::kFatosAuditoria),
                                   fw::Classe<corvane::TnRuvDCAudIncidIRRFCon>(corvane::kFatosConsultaAuditoria));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAudIncidIRRF_U
