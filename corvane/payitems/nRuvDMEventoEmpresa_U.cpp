/*
 * Runs the company pay-item grid from configuration to save. Configuration reads the switches and
 * period dates into members, and typing a pay item then uses them to open the reference or value
 * and to propose an apportionment. A new row gets a provisional SEQ when it is started, and the
 * provider step settles the final one when the insert reaches the database. Saving goes through
 * ValidarDado, where a failed check throws and so stops the ones after it. Rules shared with other
 * entry grids sit in regras_, while this code keeps the numbering, the competence ranges and the
 * overtime question.
 */
#include "nRuvDMEventoEmpresa_U.h"

#include <chrono>
#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoEmpresa_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRegrasLancamento_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// Registered with the class at the end of the file. The rows come ordered by company and then SEQ,
// the order in which they are numbered.
constexpr TnFatosClasse kFatosEventoEmpresa{.categoria = menu::kConfiguracoesGerais,
                                            .caption = kCaptionEventoEmpresa,
                                            .ordem = 55,
                                            .tabela = "EVENTOEMPRESA",
                                            .sql = "SELECT T.* FROM EVENTOEMPRESA T ORDER BY T.CODIGOEMPRESA, T.SEQ"};

// The procedure whose items take the company's default apportionment.

}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMEventoEmpresa::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // ValidarDado calls this function without testing it, and calling an empty std::function throws,
  // so a default is set as soon as the module exists. DefinirValidacaoHoraExtra replaces it
  // afterwards.
  validacaoHoraExtra_ = [](int empresa, int contrato, int evento, int periodo, const TnDecimal& horas) {
    return ValidarEventoHoraExtra(empresa, contrato, evento, periodo, horas);
  };
}

void TnRuvDMEventoEmpresa::DataModuleDestroy() {
  LiberarCursores();
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMEventoEmpresa::LiberarCursores() {
  // Each cursor is opened on first need in ProporRateio, so either may still be null here. The
  // second stays null as long as the first query has always supplied the lines.
  if (cursorRateio_) DestruirSQL(cursorRateio_);
  if (cursorOutraEmp_) DestruirSQL(cursorOutraEmp_);
}

// The switches and the period's dates hold until the next configuration.
void TnRuvDMEventoEmpresa::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  // ConfigurarCampo and ProporRateio take the switches from regras_ and do not read them again, so
  // a switch changed while the module is open shows up after the next ConfigurarTabela.
  regras_.LerChaves();
  // Both dates serve the other-company query in ProporRateio as its DATAINICIAL and DATAFINAL.
  dataIniCalc_ = DataPublicada("gDataIniCalc");
  dataFinCalc_ = DataPublicada("gDataFinCalc");
}

void TnRuvDMEventoEmpresa::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  TnRuvOEventosFixoVariavel::New(*this)->SetExpressoesReferEvento().SetExpressoesValorEvento();
  Horas().Ligar();
}

// ---------------------------------------------------------------- field
// configuration

void TnRuvDMEventoEmpresa::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  // After the field's definition is applied again, which would show them.
  for (const auto& [nome, visivel] : {std::pair{"CODIGOCENTROCUSTO", regras_.Chaves().rateioGerencial},
                                      std::pair{"CODIGOOUTEMP", regras_.Chaves().utilRateio}})
    if (!campo || IguaisSemCaixa(campo->Nome(), nome)) EdVisibleField(nome, visivel);
  // A null campo means every field, so the pay item's part runs then as well. For another field,
  // such as CODIGOOUTEMP, it is skipped; otherwise configuring a field that ProporRateio has just
  // filled would propose the apportionment again.
  if (!campo || IguaisSemCaixa(campo->Nome(), "CODIGOEVENTO")) {
    ConfigurarEntradaDoEvento(true);
    ProporRateio();
  }
}

void TnRuvDMEventoEmpresa::ConfigurarEntradaDoEvento(bool decidir) {
  const TnClientDataSet& ds = nClientDataSet();
  // Without a current row there is no pay item to decide by. A row being inserted passes even when
  // the grid has no stored rows yet.
  if (!ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return;
  auto opcao = TnRuvOEventosFixoVariavel::New(*this);
  opcao->ConfigurarCampo(decidir).Verificar();
  EdEnabledField("REFEREVENTO", opcao->ReferenciaAtivo());
  EdEnabledField("VALOREVENTO", opcao->ValorAtivo());
}

// A new normal-hours item takes the company's apportionment lines (contract
// 0), else its other-company allocation between the active period's dates.
// The cursors are kept and run again with the new values.
void TnRuvDMEventoEmpresa::ProporRateio() {
  TnClientDataSet& ds = nClientDataSet();
  const TnChavesRateio& chaves = regras_.Chaves();
  // Proposes for new rows only, so editing a stored row keeps its apportionment. At least one of
  // the two target columns must also be in use, or there would be nothing to fill.
  if (ds.State() != TnDataSetState::dsInsert || !chaves.horaNormalCritRat ||
      !(chaves.utilRateio || chaves.rateioGerencial))
    return;
  // The item is tested first because a cleared CODIGOEVENTO reads as 0 and has no procedure to
  // compare.
  if (Inteiro("CODIGOEVENTO") == 0 || regras_.CodigoProced() != payroll::kProcSalario) return;
  const TnValor empresa = ds.FieldByName("CODIGOEMPRESA").Valor();
  TnClientDataSet* origem = nullptr;
  // The second query runs only when this one returns false, so the company's own lines win over
  // its other-company allocation. Contract 0 stands for the company as a whole.
  if (AbrirOuRefrescarSQLNomeado(cursorRateio_, "FuncRateio04", {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", 0}}))
    origem = cursorRateio_.get();
  else if (AbrirOuRefrescarSQLNomeado(cursorOutraEmp_, "FuncOutraEmp04",
                                      {{"CODIGOEMPRESA", empresa},
                                       {"CODIGOFUNCCONTR", 0},
                                       {"DATAINICIAL", dataIniCalc_},
                                       {"DATAFINAL", dataFinCalc_}}))
    origem = cursorOutraEmp_.get();
  if (!origem) return;
  // The proposal comes from the first line alone. A kept cursor may have been left elsewhere, so
  // it is positioned before reading.
  origem->First();
  // Each column is written under its own switch. With just rateioGerencial on, the cost centre is
  // filled and CODIGOOUTEMP keeps what it had.
  if (chaves.utilRateio) ds.FieldByName("CODIGOOUTEMP").DefinirValor(origem->FieldByName("CODIGOOUTEMP").Valor());
  if (chaves.rateioGerencial)
    ds.FieldByName("CODIGOCENTROCUSTO").DefinirValor(origem->FieldByName("CODIGOCENTROCUSTO").Valor());
}

// The pay-item lookup offers the company's user items; the other-company
// lookup leaves out the labour-hire companies.
void TnRuvDMEventoEmpresa::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSetRescisao::DepoisCriarFiltro(campo, filtro);
  regras_.FiltrarLookup(campo, filtro);
}

// ---------------------------------------------------------------- insertion

void TnRuvDMEventoEmpresa::nClientDataSetBeforeInsert() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeInsert();
  // The item of the row shown before may have closed one of these two. The new row has no item
  // yet, so both start open until one is typed.
  EdEnabledField("REFEREVENTO", true);
  EdEnabledField("VALOREVENTO", true);
}

void TnRuvDMEventoEmpresa::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  const TnField& empresa = nClientDataSet().FieldByName("CODIGOEMPRESA");
  // The row's own company decides the number, and the module's selected company stands in while
  // that field is null. The number is a proposal: nothing is reserved in the database until the
  // insert runs.
  DefinirSequencia(
      ProximaSequencia(Contexto().Conexao(), empresa.EhNulo() ? CodigoEmpresaDM() : empresa.ComoInteger()));
  regras_.AbrirEntradaNova();
}

int TnRuvDMEventoEmpresa::ProximaSequencia(TnDMConexao& conexao, int codigoEmpresa) {
  auto ds = conexao.Abrir(kSQLProximaSeqEventoEmpresa, {{"pCODIGOEMPRESA", codigoEmpresa}});
  // The query already turns a company without rows into 1, and this gives the same answer for an
  // empty or null result. Gaps left by deleted rows are not filled: with 1 and 3 stored the answer
  // is 4.
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? 1 : ds->Valor(0).ComoInteger();
}

// Read only for the person, not for the module that numbers the row.
void TnRuvDMEventoEmpresa::DefinirSequencia(int seq) {
  TnField& campo = nClientDataSet().FieldByName("SEQ");
  // The earlier state is kept instead of assuming true, and it is put back on both paths, so a
  // failing write does not leave SEQ open to typing.
  const bool somenteLeitura = campo.ReadOnly;
  campo.ReadOnly = false;
  try {
    campo.DefinirValor(seq);
  } catch (...) {
    campo.ReadOnly = somenteLeitura;
    throw;
  }
  campo.ReadOnly = somenteLeitura;
}

// The SEQ was read when the row was started: another user saving meanwhile
// may have taken it. The insert runs again with the next free one.
void TnRuvDMEventoEmpresa::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSetRescisao::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  // Changes and deletes follow the provider's normal path, as does an insert that the base class
  // has already applied.
  if (kind != TnUpdateKind::ukInsert || aplicado) return;
  TnDMConexao& conexao = Contexto().Conexao();
  const int campoSeq = delta.IndiceCampo("SEQ");
  const TnValor empresa = PegarValorDelta(delta, "CODIGOEMPRESA");
  const int codigoEmpresa = empresa.EhNulo() ? CodigoEmpresaDM() : empresa.ComoInteger();
  const TnValor seq = delta.NewValue(campoSeq);
  TnInsercaoComCodigo insercao;
  // Starts with the number shown to the user, so an untouched proposal is stored as seen. A row
  // that arrives without SEQ is numbered here.
  insercao.codigo = seq.EhNulo() ? ProximaSequencia(conexao, codigoEmpresa) : seq.ComoInteger();
  insercao.inserir = [&](std::int64_t codigo) {
    // The delta must carry the number before the command is generated, because the SQL parameters
    // are taken from it. Every attempt therefore builds its command anew.
    delta.SetNewValue(campoSeq, static_cast<std::int32_t>(codigo));
    const auto comando = nProvider().GerarComando(delta);
    conexao.Executar(comando.sql, comando.parametros);
  };
  // Reads the highest SEQ again at each call, so it also skips numbers saved since the previous
  // attempt. If 1 was proposed and others saved 1 and 2, it gives 3.
  insercao.proximoCodigo = [&] { return static_cast<std::int64_t>(ProximaSequencia(conexao, codigoEmpresa)); };
  insercao.novasTentativas = kTentativasSeqEventoEmpresa;
  insercao.pausa = std::chrono::milliseconds(0);
  insercao.conexao = &conexao;
  InserirComCodigoLivre(insercao);
  // Tells the provider that the row is already in the table, so it does not insert it a second
  // time. If the insert throws, this line is not reached and the flag stays false.
  aplicado = true;
}

// ---------------------------------------------------------------- typing

void TnRuvDMEventoEmpresa::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) {
    // Must come before the configuration: a system item is cleared and refused here, and the
    // exception keeps the fields from being set up for it.
    regras_.ChecarEventoInterno();
    ChecarConfigurarCampo(campo);
  } else if (IguaisSemCaixa(campo.Nome(), "CODIGOOUTEMP")) {
    ChecarConfigurarCampo(campo);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoEmpresa::ValidarDado() {
  // Comes first so that the checks below meet a number instead of null. An empty value on an
  // apportioned procedure is thus judged as 0 by ChecarRateadoValorZero.
  ZerarVazios();
  TnDMClientDataSetRescisao::ValidarDado();
  regras_.ChecarAcaoUsuario();
  regras_.ChecarRateadoValorZero();
  ChecarEmprestimo();
  regras_.ChecarCentroCustoAnalitico();
  regras_.ChecarCentroCustoEOutraEmpresa();
  ChecarTipoOutraEmpresa(Contexto().Conexao(), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOOUTEMP"));
  // A declined overtime question ends the save silently, the row still in
  // edit; no active period reads as 0.
  if (!validacaoHoraExtra_(Inteiro("CODIGOEMPRESA"), 0, Inteiro("CODIGOEVENTO"), InteiroPublicado("gCodigoPerCalculo"),
                           HorasAcrescidas()))
    Abort();
  // From here on the checks run after the overtime question, so a user may accept the overtime and
  // still have the row refused for its item, range or rubric.
  regras_.ChecarEventoInativo();
  ChecarCompetencias();
  ChecarRubricaESocial();
  ChecarPrevidencia();
}

void TnRuvDMEventoEmpresa::ZerarVazios() {
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO"}) {
    // The pay item may have closed one of the two fields, so each is opened before its zero is
    // written.
    EdEnabledField(nome, true);
    TnField& f = nClientDataSet().FieldByName(nome);
    if (f.EhNulo()) f.DefinirValor(TnDecimal());
  }
}

void TnRuvDMEventoEmpresa::ChecarEmprestimo() {
  // Decided by the item's structure code, not by its number.
  if (EhEstruturaEmprestimoCredito(regras_.CodigoEstrutura())) throw EnField("CODIGOEVENTO", kMsgEmprestimoCredito);
}

TnDecimal TnRuvDMEventoEmpresa::HorasAcrescidas() const {
  const TnField& referencia = nClientDataSet().FieldByName("REFEREVENTO");
  TnDecimal horas = referencia.EhNulo() ? TnDecimal() : referencia.ComoDecimal();
  // On an edit the stored reference already counts in the period, so only the difference is
  // returned: 10 changed to 12 gives 2, and 10 changed to 7 gives -3. A new row returns its whole
  // reference.
  if (nClientDataSet().State() == TnDataSetState::dsEdit) {
    const TnValor antes = referencia.OldValue();
    if (!antes.EhNulo()) horas = horas - antes.ComoDecimal();
  }
  return horas;
}

// Another row of the item whose range meets this one's, an empty bound of
// it open-ended; then this row's own order.
void TnRuvDMEventoEmpresa::ChecarCompetencias() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("COMPETINICIAL");
  const TnField& final = ds.FieldByName("COMPETFINAL");
  // SEQ <> :S keeps an edited row from conflicting with its own stored version. If both bounds of
  // this row are empty, no date condition is added and any other row of the same item conflicts.
  std::string condicao = "CODIGOEMPRESA = :E AND CODIGOEVENTO = :V AND SEQ <> :S";
  TnParametros p{{"E", Inteiro("CODIGOEMPRESA")}, {"V", Inteiro("CODIGOEVENTO")}, {"S", Inteiro("SEQ")}};
  // Two ranges meet when each starts no later than the other ends. Against a stored 01/2025 to
  // 03/2025, a row of 03/2025 to 06/2025 conflicts (01 <= 06 and 03 >= 03), while 04/2025 to
  // 06/2025 passes because 03 >= 04 is false.
  if (!final.EhNulo()) {
    condicao += " AND (COMPETINICIAL IS NULL OR COMPETINICIAL <= :FIM)";
    p.Adicionar("FIM", final.ComoData());
  }
  if (!inicial.EhNulo()) {
    condicao += " AND (COMPETFINAL IS NULL OR COMPETFINAL >= :INI)";
    p.Adicionar("INI", inicial.ComoData());
  }
  if (PegarTemRegistro("EVENTOEMPRESA", "SEQ", condicao, p)) throw EnField("CODIGOEVENTO", kMsgCompetenciaJaVinculada);
  if (!inicial.EhNulo() && !final.EhNulo() && final.ComoData() < inicial.ComoData())
    throw EnField("CODIGOEVENTO", kMsgCompetenciaFinalMenorInicial);
}

void TnRuvDMEventoEmpresa::ChecarRubricaESocial() {
  const TnField& final = nClientDataSet().FieldByName("COMPETFINAL");
  // An open-ended row has no last competence, so a default TnData is passed in its place.
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          final.EhNulo() ? TnData() : final.ComoData(), true, TnRuvTipoValidaRubrica::Nenhuma)
      .ExecutarValidacaoVigenciaESocial(final.Rotulo());
}

void TnRuvDMEventoEmpresa::ChecarPrevidencia() {
  if (TnRuvUtilPrevidenciaComplementar()
          .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
          .Evento(Inteiro("CODIGOEVENTO"))
          .ValidarCadastroEventoRotinaInvalida())
    throw EnField("CODIGOEVENTO", kMsgPrevidenciaPorFuncionario);
}

void TnRuvDMEventoEmpresa::nClientDataSetBeforeDelete() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeDelete();
  // An exception here stops the delete. ValidarDado covers inserts and changes but does not run
  // for a removed row, hence the separate call.
  regras_.ChecarAcaoUsuario();
}

}  // namespace corvane

namespace nRuvDMEventoEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEventoEmpresa>(corvane::kFatosEventoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoEmpresa_U
