/*
 * Maintains a company's dated PPP/SST options and guards their history. While a row is typed,
 * ConfigurarAutoValor may propose its start date and stamps it; on saving, ValidarDado runs the
 * checks in a fixed order and the first failure ends the save. The checks compare the typed row
 * with what LerLinhasPPPSST finds in the table and with the company's SST obligation date. After a
 * save or delete the eSocial layer is told to update, for which a delete must remember its company
 * beforehand.
 */
#include "nRuvDMCfgPPPSST_U.h"

#include <cstdint>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kAreaTrabalhoSST = "TnRuvDPAreaTrabalhoLaudoMedicoSST";
constexpr std::int16_t kOrigemDigitadaPPPSST = 2;

constexpr TnFatosClasse kFatosCfgPPPSST{
    .categoria = menu::kAreaSST,
    .caption = "Configurações Iniciais PPP/SST (Forma envio/Responsáveis)",
    .ordem = 0,
    .web = false,
    .tabela = "CFGPPPSST",
    .sql = "SELECT T.* FROM CFGPPPSST T ORDER BY T.CODIGOEMPRESA, T.DATAINICIOPPPSST",
    .areaTrabalho = kAreaTrabalhoSST,
    .verificaSelecao = "CODIGOEMPRESA"};
// The screen's entry among the eSocial settings, under the module's right.
constexpr TnFatosClasse kFatosEntradaCfgPPPSST{.categoria = menu::kESocialConfiguracoes,
                                               .caption = "Opção PPP/SST",
                                               .ordem = 75,
                                               .direitoDe = "TnRuvDMCfgPPPSST",
                                               .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaCfgPPPSST =
    ConsultaDe(kFatosCfgPPPSST, {.categoria = menu::kConsultaESocialConfiguracoesSST,
                                 .caption = "Opção PPP/SST",
                                 .ordem = 75,
                                 .direito = TnDireitoClasse::NaoControlado});

constexpr const char* kMsgSemCFGeSocial =
    "Empresa sem opção para envio de eSocial, o envio do eSocial é pré-requisito para opção de SST";
constexpr const char* kMsgOpcaoSoNoInicial = "Opção não disponível quando a data de início for diferente de 01/01/1900";
constexpr const char* kMsgDepoisObrigatoriedade =
    "Data de opção é superior a data inicial de obrigatoriedade do SST, não serão gerados eventos de carga inicial "
    "de SST, confirma?";
constexpr const char* kMsgAntesDoUltimo = "Data não pode ser inferior ao histórico anterior, verifique";
constexpr const char* kMsgAntesObrigatoriedade =
    "Não é possível incluir registro com data anterior a obrigatoriedade do SST!";
constexpr const char* kMsgOpcaoDoInicial =
    "Para histórico 01/01/1900, Utiliza PPP/SST deve ser: \n"
    "Não utiliza PPP/Não envia SST pelo Tavirel, ou, Utiliza PPP anterior eSocial SST";
constexpr const char* kMsgExcluirInicial = "Não é possível excluir histórico inicial";

// Without GROUP BY the aggregate gives one row even for a company with no history: QUANTOS is 0
// and ULTIMA is null.
constexpr const char* kSqlLinhasPPPSST =
    "SELECT COUNT(*) AS QUANTOS, MAX(DATAINICIOPPPSST) AS ULTIMA FROM CFGPPPSST WHERE CODIGOEMPRESA = :CODIGOEMPRESA";

struct TnLinhasPPPSST {
  int quantas = 0;
  std::optional<TnData> ultima;
};

// Reads the table, not the data set, so a row still being typed is not counted. A null ULTIMA
// leaves ultima empty, which callers must test before using it.
TnLinhasPPPSST LerLinhasPPPSST(int empresa) {
  auto ds = ExecutarSQL(kSqlLinhasPPPSST, {{"CODIGOEMPRESA", empresa}});
  TnLinhasPPPSST l;
  if (ds->IsEmpty()) return l;
  ds->First();
  l.quantas = ds->FieldByName("QUANTOS").ComoInteger();
  if (const TnValor u = ds->FieldByName("ULTIMA").Valor(); !u.EhNulo()) l.ultima = u.ComoData();
  return l;
}
}  // namespace

TnData DataInicialPPPSST() { return TnData::DeAnoMesDia(1900, 1, 1); }

// The configuration is fetched only once the company is known to have one. Callers take an empty
// result as nothing to compare with: they propose no date and skip their check.
std::optional<TnData> DataObrigatoriedadeSST(int codigoEmpresa) {
  if (!TneSocialUtil::EmpresaTemCFGeSocial(codigoEmpresa)) return std::nullopt;
  const TnCFGEmpresa& cfg = eSocialRuv().PegarCFGEmpresa(codigoEmpresa);
  return TnUtilDataFaseamentoeSocial::PegarDataFaseamento(cfg.tipoAmbiente, cfg.faseamento, kTipoEventoSST);
}

// Creates two menu entries for one screen. The second has its own action name and facts, and
// SetClasseDM points it back to this class; it may come back null, hence the test.
void TnRuvDMCfgPPPSST::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                        const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMCfgPPPSST>(lista, kFatosCfgPPPSST, executar, rodando);
  if (TnAction* entrada = AdicionarActionDaClasse(lista, "TnRuvDMCfgPPPSSTOpcao", kFatosEntradaCfgPPPSST, executar,
                                                  rodando))
    entrada->SetClasseDM("TnRuvDMCfgPPPSST");
}

// ---------------------------------------------------------------- row

int TnRuvDMCfgPPPSST::Empresa() const {
  const TnField& f = nClientDataSet().FieldByName("CODIGOEMPRESA");
  // A null company reads as 0, which ProporDataObrigatoriedade takes as no company chosen.
  return f.EhNulo() ? 0 : f.ComoInteger();
}

// During an insert this leaves out the new row; during an edit it includes the stored version of
// the row being edited.
int TnRuvDMCfgPPPSST::LinhasGravadas() const { return LerLinhasPPPSST(Empresa()).quantas; }

// A second row typed without a start gets the SST obligation date; who typed
// the row and when, and its origin.
void TnRuvDMCfgPPPSST::ConfigurarAutoValor(TnField* campo) {
  TnDMDaEmpresa::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // A call without a field counts as one for the whole row, so the date is proposed then too.
  if (!campo || campo->Nome() == "DATAINICIOPPPSST") ProporDataObrigatoriedade();
  // User and time change only for a new or altered row, so merely entering edit mode does not
  // re-sign somebody else's entry.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitadaPPPSST);
}

void TnRuvDMCfgPPPSST::ProporDataObrigatoriedade() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& inicio = ds.FieldByName("DATAINICIOPPPSST");
  // Never overwrites a typed date and leaves existing rows alone.
  if (ds.State() != TnDataSetState::dsInsert || !inicio.EhNulo() || Empresa() <= 0) return;
  // Exactly one stored row means that this is the second. With 01/01/1900 stored and an obligation
  // date of 13/10/2021, an empty start becomes 13/10/2021; a first or third row gets no proposal.
  if (LinhasGravadas() != 1) return;
  if (const auto obrigatoriedade = DataObrigatoriedadeSST(Empresa())) inicio.DefinirValor(*obrigatoriedade);
}

// ---------------------------------------------------------------- checks

void TnRuvDMCfgPPPSST::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  if (!TneSocialUtil::EmpresaTemCFGeSocial(Empresa())) throw EnField("DATAINICIOPPPSST", kMsgSemCFGeSocial);
  ChecarOpcaoSoNoInicial();
  ConfirmarDepoisDaObrigatoriedade();
  ChecarDepoisDoUltimo();
  ChecarAntesDaObrigatoriedade();
  ChecarOpcaoDoInicial();
}

// kPPPSSTAnteriorESocial belongs to the row of 01/01/1900 alone. A null date or option passes
// here, as there is nothing to compare.
void TnRuvDMCfgPPPSST::ChecarOpcaoSoNoInicial() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIOPPPSST");
  const TnField& opcao = ds.FieldByName("UTILIZAPPPSST");
  if (!inicio.EhNulo() && inicio.ComoData() != DataInicialPPPSST() && !opcao.EhNulo() &&
      opcao.ComoInteger() == kPPPSSTAnteriorESocial)
    throw EnField("UTILIZAPPPSST", kMsgOpcaoSoNoInicial);
}

void TnRuvDMCfgPPPSST::ConfirmarDepoisDaObrigatoriedade() {
  const TnField& inicio = nClientDataSet().FieldByName("DATAINICIOPPPSST");
  if (inicio.EhNulo() || LinhasGravadas() != 1) return;
  const auto obrigatoriedade = DataObrigatoriedadeSST(Empresa());
  // The comparison is strict: against 13/10/2021, a start of 01/02/2022 asks for confirmation and
  // 13/10/2021 itself does not.
  if (!obrigatoriedade || !(*obrigatoriedade < inicio.ComoData())) return;
  // The answer is the button's index, so 0 is "Sim"; anything else aborts the save. Reordering the
  // captions would reverse the meaning.
  if (nMessageDlg(kMsgDepoisObrigatoriedade, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) Abort();
}

void TnRuvDMCfgPPPSST::ChecarDepoisDoUltimo() {
  const TnField& inicio = nClientDataSet().FieldByName("DATAINICIOPPPSST");
  if (inicio.EhNulo()) return;
  const TnLinhasPPPSST linhas = LerLinhasPPPSST(Empresa());
  // Applies once two rows are stored. With a latest start of 01/01/2024, 01/01/2023 is refused and
  // 01/02/2024 passes; an equal date is not refused here.
  if (linhas.quantas > 1 && linhas.ultima && inicio.ComoData() < *linhas.ultima)
    throw EnField("DATAINICIOPPPSST", kMsgAntesDoUltimo);
}

void TnRuvDMCfgPPPSST::ChecarAntesDaObrigatoriedade() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIOPPPSST");
  // Limited to inserts, and the initial row is exempt because its fixed 1900 start lies before the
  // obligation date by design.
  if (ds.State() != TnDataSetState::dsInsert || inicio.EhNulo() || inicio.ComoData() == DataInicialPPPSST()) return;
  const auto obrigatoriedade = DataObrigatoriedadeSST(Empresa());
  if (obrigatoriedade && inicio.ComoData() < *obrigatoriedade)
    throw EnField("DATAINICIOPPPSST", kMsgAntesObrigatoriedade);
}

void TnRuvDMCfgPPPSST::ChecarOpcaoDoInicial() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIOPPPSST");
  const TnField& opcao = ds.FieldByName("UTILIZAPPPSST");
  // The counterpart of ChecarOpcaoSoNoInicial: that one restricts later rows, this one the initial
  // row, where any option but the two named below is refused.
  if (inicio.EhNulo() || inicio.ComoData() != DataInicialPPPSST() || opcao.EhNulo()) return;
  const int o = opcao.ComoInteger();
  if (o != kPPPSSTNaoUtiliza && o != kPPPSSTAnteriorESocial) throw EnField("UTILIZAPPPSST", kMsgOpcaoDoInicial);
}

// The initial row and a company's only row stay.
void TnRuvDMCfgPPPSST::nClientDataSetBeforeDelete() {
  TnDMDaEmpresa::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicio = ds.FieldByName("DATAINICIOPPPSST");
  // Kept now because once the row is gone Empresa() would read whichever row became current, or
  // none.
  empresaExcluida_ = Empresa();
  // In cloud mode the rows are counted in the table; otherwise those loaded in the data set are
  // counted.
  const int linhas = EhCloud() ? LinhasGravadas() : ds.RecordCount();
  // The negated comparison covers 01/01/1900 and anything earlier. A row with a null start is
  // judged by the row count alone.
  if ((!inicio.EhNulo() && !(DataInicialPPPSST() < inicio.ComoData())) || linhas <= 1)
    throw EnField("DATAINICIOPPPSST", kMsgExcluirInicial);
}

// Runs after the base step, when the row is stored. Without the update, readers of the company's
// configuration could go on using the former option.
void TnRuvDMCfgPPPSST::nClientDataSetAfterPost() {
  TnDMDaEmpresa::nClientDataSetAfterPost();
  eSocialRuv().AtualizarPPPSST(Empresa());
}

// Uses the company noted by nClientDataSetBeforeDelete, so the two handlers have to be kept
// together.
void TnRuvDMCfgPPPSST::nClientDataSetAfterDelete() {
  TnDMDaEmpresa::nClientDataSetAfterDelete();
  eSocialRuv().AtualizarPPPSST(empresaExcluida_);
}

}  // namespace corvane

namespace nRuvDMCfgPPPSST_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMCfgPPPSST>(kFatosCfgPPPSST),
                                   fw::Classe<TnRuvDCCfgPPPSST>(kFatosConsultaCfgPPPSST));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCfgPPPSST_U
