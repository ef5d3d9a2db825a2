/*
 * Keeps the dated rows of a teacher's contract, one span per class type and start date, and the
 * class value typed along with a new row. An insert passes through BeforeInsert, AfterInsert,
 * validation, BeforePost and the provider's update, and members set in one step are read in the
 * next: the class type carried over, the retroactive flag, the typed value. Validation refuses
 * overlapping spans and changes that touch calculated periods. The salary rows are written or
 * removed only when the provider applies the row, inside its transaction.
 */
#include "nRuvDMFuncContratoProf_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nFatosVarianteProf_U.h"
#include "nPeriodosContratoProf_U.h"
#include "nSalarioContratoProf_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

constexpr const char* kCRLFContratoProf = "\r\n";
constexpr const char* kCampoIndiceSemanalDsr = "IndiceSemanalDsr";
constexpr const char* kCampoValorAula = "ValorAula";
// Marks the copy embedded in the registration. It is tested twice: that copy gets no retroactive
// button, and it leaves the salary rows alone when its rows are applied.
constexpr const char* kSufixoEmbutido = "_Ins";

// Sorted by start date within a class type, so the spans of one class type follow each other in
// time.
constexpr std::string_view kSQLContratoProf =
    "SELECT T.* FROM FUNCCONTRATOPROF T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA, "
    "T.DATAINICIAL";

constexpr TnFatosClasse kFatosFuncContratoProf{.categoria = menu::kFuncionariosCadastros,
                                               .caption = "Contrato Professores",
                                               .ordem = 200,
                                               .direitoDe = "TnRuvDMFuncContratoProfGrid",
                                               .tabela = "FUNCCONTRATOPROF",
                                               .sql = kSQLContratoProf};
// The variants keep the base's caption; only their rights differ, and the
// menu shows the base alone.
constexpr TnFatosClasse kFatosFuncContratoProfINS =
    VarianteFatosProf(kFatosFuncContratoProf, "TnRuvDMFuncionarioINS", 201);
constexpr TnFatosClasse kFatosFuncContratoProfRetificacao =
    VarianteFatosProf(kFatosFuncContratoProf, "TnRuvDMFuncContratoRetificacao", 202);
// The LEFT JOIN keeps a contract row in the query even when its class type has no PROFTIPOAULA
// record; the description is then null.
constexpr TnFatosClasse kFatosConsultaFuncContratoProf = ConsultaDe(
    kFatosFuncContratoProf,
    {.categoria = menu::kConsultas,
     .caption = "Contrato Professores",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA, A.DESCRPROFTIPOAULA, T.DATAINICIAL, "
            "T.DATAFINAL, T.QTDEHORADIURNA, T.QTDEHORANOTURNA, T.CODIGOMOTIVO, T.INDICESEMANAL, T.INDICEDSR, "
            "T.AFASTESCALA, T.STATUS FROM FUNCCONTRATOPROF T LEFT JOIN PROFTIPOAULA A ON A.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND A.CODIGOPROFTIPOAULA = T.CODIGOPROFTIPOAULA ORDER BY T.CODIGOEMPRESA, "
            "T.CODIGOFUNCCONTR, T.CODIGOPROFTIPOAULA, T.DATAINICIAL",
     .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPROFTIPOAULA"});

}  // namespace

// Takes a zero end date to mean an open span: for a row open since 01/02/2024 the text ends at
// "Data Inicial: 01/02/2024" and has no end date line.
std::string MensagemContratoProfOutroPeriodo(TnData inicial, TnData final) {
  std::string texto = std::string(kMsgContratoProfOutroPeriodo) + kCRLFContratoProf +
                      kMsgContratoProfPeriodoContemplado + kCRLFContratoProf + "Data Inicial: " + inicial.ParaTextoBR();
  if (!final.EhZero()) texto += std::string(kCRLFContratoProf) + "Data Final: " + final.ParaTextoBR();
  return texto;
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMFuncContratoProf::DataModuleCreate() {
  // The two calculated fields are added before the base's DataModuleCreate and their definitions
  // are fetched after it. FindField keeps a field that is already there from being added twice.
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField(kCampoIndiceSemanalDsr))
    ds.AdicionarCampo(kCampoIndiceSemanalDsr, {TnTipoCampo::FMTBCD, 0, 18, 3}, TnFieldKind::fkCalculated).ReadOnly =
        true;
  // Unlike the sum above, this field is not created read-only, because it takes typing while a row
  // is being inserted.
  if (!ds.FindField(kCampoValorAula))
    ds.AdicionarCampo(kCampoValorAula, {TnTipoCampo::FMTBCD, 0, 18, 3}, TnFieldKind::fkInternalCalc);
  TnDMClientDataSet::DataModuleCreate();
  TnFieldDefinicao& soma = GetDefinicao(kCampoIndiceSemanalDsr);
  soma.SetDisplayLabel("Índice Semanal + DSR");
  ds.FieldByName(kCampoIndiceSemanalDsr).DisplayLabel = "Índice Semanal + DSR";
  TnFieldDefinicao& valor = GetDefinicao(kCampoValorAula);
  valor.SetDisplayLabel("Valor Aula");
  valor.SetDisplayFormat("#,##0.00");
  // Required and read-only together: BeforeInsert lifts the read-only for the new row, the one
  // moment at which the value can be typed.
  valor.SetRequired(true);
  valor.SetReadOnly(true);
  ds.FieldByName(kCampoValorAula).DisplayLabel = "Valor Aula";
  ds.FieldByName(kCampoValorAula).DisplayFormat = "#,##0.00";
  // In the cloud the sum is also given as an expression on the definition, next to the calculation
  // in nClientDataSetCalcFields; a change to the sum has to be made in both.
  if (Cloud()) {
    soma.SetDisplayFormat("#,##0.000");
    soma.SetExpressao(TnSlotExpressao::Valor, "SOMAR(INDICESEMANAL,[INDICEDSR])");
    GetDefinicao("INDICESEMANAL").SetDisplayFormat("#,##0.000");
    GetDefinicao("INDICEDSR").SetDisplayFormat("#,##0.000");
  }
  // A dataset that was already open is read again, now that the fields and their definitions are
  // in place.
  if (ds.Active()) ds.Refresh();
}

void TnRuvDMFuncContratoProf::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Goes together with nClientDataSetSetText, which turns the text typed into the hour fields into
  // their value.
  LigarCamposEmHoras();
  // The registration's embedded rows are a new contract's: nothing to date back.
  if (Sufixo() == kSufixoEmbutido) return;
  CriarToolButton(ActionsDataSet(), kAcaoInserirContratoRetroativo, "Inserir Contrato Retroativo",
                  {.imageIndex = 113, .shortCut = "Ctrl+F3", .onExecute = [this](TnAction&) {
                     InserirContratoRetroativo();
                   }});
}

// Appends a row that skips the search for calculated periods. The flag has to be set before
// Append, because nClientDataSetAfterInsert reads and clears it during that call. If Append fails
// earlier the flag is cleared here; otherwise the next ordinary insert would pass for a
// retroactive one.
void TnRuvDMFuncContratoProf::InserirContratoRetroativo() {
  retroativoPendente_ = true;
  try {
    nClientDataSet().Append();
  } catch (...) {
    retroativoPendente_ = false;
    throw;
  }
}

// ---------------------------------------------------------------- the workspace's filters

void TnRuvDMFuncContratoProf::OferecerFiltrosContratoProf() {
  // Both inputs are declared together, so finding the first is enough to know that a second call
  // has nothing to do.
  if (TemEntradaLivre(*this, kFiltroContratosVigentes)) return;
  // Shared by both inputs. The changed text is ignored and both current values are read again, so
  // neither filter drops the other.
  auto aplicar = [this](const std::string&) { AplicarFiltrosContratoProf(); };
  DeclararEntradaLivre(*this, {.nome = kFiltroContratosVigentes,
                               .legenda = "Contratos de Professor - Vigentes",
                               .tipo = TnTipoEntradaLivre::SimNao,
                               .valorPadrao = "0",
                               .navegando = true,
                               .aoMudar = aplicar});
  DeclararEntradaLivre(*this, {.nome = kFiltroTipoAulaContratos,
                               .legenda = "Tipo Aula",
                               .tipo = TnTipoEntradaLivre::Inteiro,
                               .lookupClasse = "TnRuvDCProfTipoAula",
                               .lookupChave = "CODIGOPROFTIPOAULA",
                               .lookupResultado = "DESCRPROFTIPOAULA",
                               .navegando = true,
                               .aoMudar = aplicar});
}

// The filter grammar's "= null" keeps the rows without an end date.
void TnRuvDMFuncContratoProf::AplicarFiltrosContratoProf() {
  // With "1" and class type "2" the filter becomes "DATAFINAL = null and CODIGOPROFTIPOAULA = 2".
  // An empty or "0" class type adds no condition, and with neither input set the filter is empty
  // and the rows all show.
  std::string filtro;
  if (ValorEntradaLivre(*this, kFiltroContratosVigentes) == "1") filtro = "DATAFINAL = null";
  const std::string tipo = ValorEntradaLivre(*this, kFiltroTipoAulaContratos);
  if (!tipo.empty() && tipo != "0")
    filtro += (filtro.empty() ? "" : " and ") + std::string("CODIGOPROFTIPOAULA = ") + std::to_string(std::stoi(tipo));
  nClientDataSet().SetFiltroModulo(filtro);
}

// ---------------------------------------------------------------- fields

void TnRuvDMFuncContratoProf::ConfigurarCampo(TnField* campo) {
  // A null field means the whole row is being configured, so the status is worked out then as well
  // as for the end date itself.
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || campo->Nome() == "DATAFINAL") AjustarStatus();
}

void TnRuvDMFuncContratoProf::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Outside an edit there is no row to write the values to.
  if (!ds.EmEdicao()) return;
  // The whole-row call, as nClientDataSetAfterInsert makes it, also fills in the class type
  // carried over and the active status, each only where the field can be edited.
  if (!campo) {
    if (FCodigoProfTipoAula > 0 && CampoEditavel("CODIGOPROFTIPOAULA"))
      ds.FieldByName("CODIGOPROFTIPOAULA").DefinirValor(FCodigoProfTipoAula);
    if (CampoEditavel("STATUS")) ds.FieldByName("STATUS").DefinirValor(std::int16_t{kStatusProfAtivo});
  }
  // These three are stamped on each call during an edit, for a single field too, so they tell who
  // last worked on the row and when.
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{2});
}

// Runs while the cursor is still on the old row, the last chance to read its class type; after the
// insert the current row is the new, empty one. It also opens the class value for typing and
// forgets the value typed for an earlier row.
void TnRuvDMFuncContratoProf::nClientDataSetBeforeInsert() {
  TnDMClientDataSet::nClientDataSetBeforeInsert();
  TnClientDataSet& ds = nClientDataSet();
  // The class type goes on to the next row, but not in the embedded
  // registration, where the end date is hidden.
  FCodigoProfTipoAula = 0;
  if (!ds.IsEmpty() && GetDefinicao("DATAFINAL").Visible()) {
    const TnField& tipo = ds.FieldByName("CODIGOPROFTIPOAULA");
    if (!tipo.EhNulo() && tipo.ComoInteger() > 0) FCodigoProfTipoAula = tipo.ComoInteger();
  }
  // From here until the post or the cancel, the class value can be typed and is taken from what
  // was typed instead of from the salary rows.
  GetDefinicao(kCampoValorAula).SetReadOnly(false);
  inserindoLinha_ = true;
  valorAulaDigitado_ = TnValor();
}

void TnRuvDMFuncContratoProf::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  // The pending flag becomes the rule for this row and is cleared at once, so that the next insert
  // is checked against the calculated periods again unless it too is asked for as retroactive.
  FValidarPeriodoCalcNaInsercao = !retroativoPendente_;
  retroativoPendente_ = false;
  // Null asks for the values of the whole row, including the class type saved by
  // nClientDataSetBeforeInsert.
  ConfigurarAutoValor(nullptr);
}

// An edit may not touch the class value: it is shown from the salary rows and locked again here.
void TnRuvDMFuncContratoProf::nClientDataSetBeforeEdit() {
  TnDMClientDataSet::nClientDataSetBeforeEdit();
  GetDefinicao(kCampoValorAula).SetReadOnly(true);
  inserindoLinha_ = false;
}

// Post and cancel both end the insertion. If the flag stayed on, the calculation would go on
// showing the typed value instead of the stored one.
void TnRuvDMFuncContratoProf::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  GetDefinicao(kCampoValorAula).SetReadOnly(true);
  inserindoLinha_ = false;
}

void TnRuvDMFuncContratoProf::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  GetDefinicao(kCampoValorAula).SetReadOnly(true);
  inserindoLinha_ = false;
}

void TnRuvDMFuncContratoProf::nClientDataSetCalcFields() {
  TnDMClientDataSet::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& semanal = ds.FieldByName("INDICESEMANAL");
  const TnField& dsr = ds.FieldByName("INDICEDSR");
  // A null index counts as zero: 2.5 and null give 2.5, and two nulls give 0 rather than an empty
  // field.
  TnDecimal soma;
  if (!semanal.EhNulo()) soma = soma + semanal.ComoDecimal();
  if (!dsr.EhNulo()) soma = soma + dsr.ComoDecimal();
  ds.FieldByName(kCampoIndiceSemanalDsr).DefinirValor(soma);
  // A new row has no salary rows to look its value up in, so the typed value is put back at each
  // recalculation. Without this the lookup below would replace what the user typed.
  if (inserindoLinha_) {
    ds.FieldByName(kCampoValorAula).DefinirValor(valorAulaDigitado_);
    return;
  }
  // The start date is part of the key of the lookup, so without it the field is left as it is.
  if (ds.FieldByName("DATAINICIAL").EhNulo()) return;
  const auto valor = ValorAulaVigenteProf({Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                           Inteiro("CODIGOPROFTIPOAULA"), DataCampo("DATAINICIAL")},
                                          DataCampo("DATAFINAL"), TnData::Hoje());
  // No value found leaves the field null, which is not the same as a class value of zero.
  ds.FieldByName(kCampoValorAula).DefinirValor(valor ? TnValor(*valor) : TnValor());
}

// Only a row being inserted carries its typed class value to the save: an
// edit of dates or hours leaves the class values as they are.
void TnRuvDMFuncContratoProf::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  const TnClientDataSet& ds = nClientDataSet();
  // With nothing typed no entry is made, and the save then hands an empty value to the salary
  // routine.
  if (ds.State() != TnDataSetState::dsInsert || valorAulaDigitado_.EhNulo()) return;
  // Posting and applying are separate steps, so the value waits under the row's key. The date goes
  // in as its day number, and the provider event must build the tuple in the same order to find
  // it.
  valoresInseridos_[{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOPROFTIPOAULA"),
                     DataCampo("DATAINICIAL").Dias()}] = valorAulaDigitado_.ComoDecimal();
}

// Inside the transaction that applies the row: its salary rows, except in
// the registration's embedded copy, whose rows are saved by another
// instance.
void TnRuvDMFuncContratoProf::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (Sufixo() == kSufixoEmbutido) return;
  // Read from the delta and not from the dataset, whose current row need not be the one being
  // applied. Null comes back as 0.
  auto inteiro = [&](const char* campo) {
    const TnValor v = PegarValorDelta(delta, campo);
    return v.EhNulo() ? 0 : v.ComoInteger();
  };
  const TnValor inicial = PegarValorDelta(delta, "DATAINICIAL");
  // Without a start date the key of the salary rows is incomplete, so nothing is written or
  // removed.
  if (inicial.EhNulo()) return;
  const TnLinhaContratoProf linha{inteiro("CODIGOEMPRESA"), inteiro("CODIGOFUNCCONTR"), inteiro("CODIGOPROFTIPOAULA"),
                                  inicial.ComoData()};
  TnDMConexao& conexao = Contexto().Conexao();
  // The deletion goes through the same connection as the row's own, so the salary rows leave with
  // it or not at all.
  if (kind == TnUpdateKind::ukDelete) {
    RemoverSalarioContratoProf(conexao, linha);
    return;
  }
  // Stays empty when no class value was typed for this key. An entry found is erased, so that a
  // later row with the same key does not pick up an old value.
  std::optional<TnDecimal> valor;
  const auto chave = std::make_tuple(linha.empresa, linha.contrato, linha.tipoAula, linha.inicial.Dias());
  if (auto it = valoresInseridos_.find(chave); it != valoresInseridos_.end()) {
    valor = it->second;
    valoresInseridos_.erase(it);
  }
  // An update writes no salary rows; a changed end date or number of hours leaves them as they
  // were.
  if (kind == TnUpdateKind::ukInsert) GravarSalarioContratoProf(conexao, linha, valor, PegarCodigoUsuario());
}

// The base is asked first, and the hour conversion is tried only for text the base did not take.
bool TnRuvDMFuncContratoProf::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  return TnDMClientDataSet::nClientDataSetSetText(campo, texto) || DefinirTextoEmHoras(campo, texto);
}

void TnRuvDMFuncContratoProf::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (campo.Nome() == "DATAFINAL") AjustarStatus();
  // Kept outside the field because nClientDataSetCalcFields writes the field anew from this member
  // during an insertion.
  if (campo.Nome() == kCampoValorAula && inserindoLinha_) valorAulaDigitado_ = campo.Valor();
}

// No end date: active; an end date on which a partial termination of the
// class type falls: closed by it; any other end date: closed by hand.
void TnRuvDMFuncContratoProf::AjustarStatus() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnData final = DataCampo("DATAFINAL");
  int status = kStatusProfAtivo;
  if (!final.EhZero()) {
    // The termination must bear exactly the row's end date and list this class type among its
    // items. For a row ending 31/01/2024, a termination of 30/01/2024, or one of that day for
    // another class type, gives the manual status.
    const bool resilicao = PegarTemRegistro(
        "RESILICAO R JOIN RESILICAOITEM I ON I.CODIGOEMPRESA = R.CODIGOEMPRESA AND I.CODIGOFUNCCONTR = "
        "R.CODIGOFUNCCONTR AND I.SEQ = R.SEQ",
        "R.SEQ",
        "R.CODIGOEMPRESA = :EMPRESA AND R.CODIGOFUNCCONTR = :CONTRATO AND R.DATARESILICAO = :FINAL AND "
        "I.CODIGOPROFTIPOAULA = :TIPOAULA",
        {{"EMPRESA", Inteiro("CODIGOEMPRESA")},
         {"CONTRATO", Inteiro("CODIGOFUNCCONTR")},
         {"FINAL", final},
         {"TIPOAULA", Inteiro("CODIGOPROFTIPOAULA")}});
    status = resilicao ? kStatusProfBaixaResilicao : kStatusProfBaixaManual;
  }
  TnField& campo = ds.FieldByName("STATUS");
  // Written only when it differs, so that repeated calls leave an unchanged row alone. Null is
  // tested first, since it has no number to compare.
  if (campo.EhNulo() || campo.ComoInteger() != status) campo.DefinirValor(static_cast<std::int16_t>(status));
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncContratoProf::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  // A null class type reads as 0 here as well. Such a row is given up, not reported on: the edit
  // is cancelled and Abort ends the validation before the other checks.
  if (Inteiro("CODIGOPROFTIPOAULA") == 0) {
    ds.Cancel();
    Abort();
  }
  TnDMClientDataSet::ValidarDado();
  // The pair of dates is checked before the overlap query uses it as a span. The searches through
  // the calculated periods come last, when the row itself has passed.
  payroll::ValidarDataIniEDataFinal(DataCampo("DATAINICIAL"), DataCampo("DATAFINAL"));
  ChecarSobreposicao();
  if (Interativo()) ChecarUsoInterativo();
  ChecarPeriodosDoStatus();
  ChecarPeriodosDaAlteracao();
}

// Any other row of the class type whose span meets this one's, with strict
// comparisons: a row may start on the day another ends.
void TnRuvDMFuncContratoProf::ChecarSobreposicao() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicial = DataCampo("DATAINICIAL");
  const TnData final = DataCampo("DATAFINAL");
  const TnField& chave = ds.FieldByName("DATAINICIAL");
  // In an edit the stored row still has its old start date, so that date is the one to leave out.
  // Moving a start from 01/02 to 05/02 would otherwise find the row's own stored span and refuse
  // it. An insert has no stored row to leave out.
  const TnValor propria = ds.State() == TnDataSetState::dsInsert ? TnValor() : chave.OldValue();
  std::string condicao =
      "T.CODIGOEMPRESA = :EMPRESA AND T.CODIGOFUNCCONTR = :CONTRATO AND T.CODIGOPROFTIPOAULA = :TIPOAULA AND "
      "(T.DATAFINAL IS NULL OR T.DATAFINAL > :INICIAL)";
  TnParametros p{{"EMPRESA", Inteiro("CODIGOEMPRESA")},
                 {"CONTRATO", Inteiro("CODIGOFUNCCONTR")},
                 {"TIPOAULA", Inteiro("CODIGOPROFTIPOAULA")},
                 {"INICIAL", inicial}};
  // An open row has no upper limit, so it also meets rows that start later. Against a stored span
  // of 01/01/2023 to 31/01/2024, an open row from 31/01/2024 passes, because 31/01 is not after
  // 31/01, and one from 30/01/2024 is refused.
  if (!final.EhZero()) {
    condicao += " AND T.DATAINICIAL < :FINAL";
    p.Adicionar("FINAL", final);
  }
  if (!propria.EhNulo()) {
    condicao += " AND T.DATAINICIAL <> :PROPRIA";
    p.Adicionar("PROPRIA", propria);
  }
  auto outra = ExecutarSQL("SELECT T.DATAINICIAL, T.DATAFINAL FROM FUNCCONTRATOPROF T WHERE " + condicao +
                               " ORDER BY T.DATAINICIAL",
                           p, 1);
  // One row is enough to refuse; the ORDER BY makes it the earliest of those that overlap.
  if (outra->IsEmpty()) return;
  const TnField& fim = outra->FieldByName("DATAFINAL");
  throw EnField("DATAINICIAL", MensagemContratoProfOutroPeriodo(outra->FieldByName("DATAINICIAL").ComoData(),
                                                                 fim.EhNulo() ? TnData() : fim.ComoData()));
}

// True with a form, and in the cloud even without one. Other processes skip the checks of
// ChecarUsoInterativo but still go through the overlap and period checks.
bool TnRuvDMFuncContratoProf::Interativo() const { return !SemForm() || Cloud(); }

void TnRuvDMFuncContratoProf::ChecarUsoInterativo() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  // With the end date hidden, a desktop user may add rows but not change existing ones.
  if (!HttpExe() && !Web() && !GetDefinicao("DATAFINAL").Visible() && !inserindo)
    throw EnField("DATAINICIAL", kMsgContratoProfSomenteConsulta);
  const TnData admissao = payroll::PegarDataAdmFunc(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"));
  // A start on the admission day itself is accepted. A zero date means no admission was found, and
  // the comparison is skipped.
  if (!admissao.EhZero() && DataCampo("DATAINICIAL") < admissao)
    throw EnField("DATAINICIAL", kMsgContratoProfAntesAdmissao);
  const int status = Inteiro("STATUS");
  // AjustarStatus derives the status when the end date changes; this catches a status set back to
  // active afterwards.
  if (status == kStatusProfAtivo && !DataCampo("DATAFINAL").EhZero())
    throw EnField("DATAFINAL", kMsgContratoProfAtivoComFinal);
  // The status of a partial termination is not among the three accepted. When AjustarStatus finds
  // a termination on the typed end date, an interactive save is therefore refused here.
  if (status != kStatusProfAtivo && status != kStatusProfBaixaManual && status != kStatusProfAlteracaoEscala)
    throw EnField("STATUS", kMsgContratoProfStatusFechado);
}

void TnRuvDMFuncContratoProf::ChecarPeriodosDoStatus() {
  const int status = Inteiro("STATUS");
  // Matters for saves without a form: a row closed by a termination goes on without this search,
  // while an interactive one has already been refused.
  if (status != kStatusProfAtivo && status != kStatusProfBaixaManual && status != kStatusProfAlteracaoEscala) return;
  const std::string lista = RetornaPeriodoCalculoUsandoEsteTipoAula();
  if (!lista.empty())
    throw std::runtime_error(std::string(kMsgContratoProfPeriodoUsando) + kCRLFContratoProf + lista +
                             kCRLFContratoProf + kMsgContratoProfExcluirAntes);
}

void TnRuvDMFuncContratoProf::ChecarPeriodosDaAlteracao() {
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = Inteiro("CODIGOEMPRESA");
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  const int tipoAula = Inteiro("CODIGOPROFTIPOAULA");
  const TnData inicial = DataCampo("DATAINICIAL");
  std::string lista;
  if (ds.State() == TnDataSetState::dsInsert) {
    // An ordinary insert is refused if a calculated period from its start date on uses the class
    // type. A retroactive one skips that search and must instead start before the dismissal: with
    // DATADEM 31/01/2024 a start on 31/01 is refused and one on 30/01 passes. A contract without
    // DATADEM does not match the query.
    if (FValidarPeriodoCalcNaInsercao) {
      lista = PeriodosDesdeContratoProf(empresa, contrato, tipoAula, inicial);
    } else if (PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                                "CODIGOEMPRESA = :EMPRESA AND CODIGOFUNCCONTR = :CONTRATO AND DATADEM <= :INICIAL",
                                {{"EMPRESA", empresa}, {"CONTRATO", contrato}, {"INICIAL", inicial}})) {
      throw EnField("DATAINICIAL", kMsgContratoProfAposDemissao);
    }
  } else if (ds.State() == TnDataSetState::dsEdit) {
    const TnData final = DataCampo("DATAFINAL");
    const TnData anterior = DataFinalAnterior();
    // The row still covers its last day, so the search starts on the next: an end date of
    // 31/01/2024 looks from 01/02/2024.
    if (!final.EhZero()) lista = PeriodosDesdeContratoProf(empresa, contrato, tipoAula, final.SomarDias(1));
    else if (!anterior.EhZero()) lista = PeriodosDesdeContratoProf(empresa, contrato, tipoAula, anterior.SomarDias(1));
  }
  if (!lista.empty())
    throw std::runtime_error(std::string(kMsgContratoProfPeriodoUsando) + kCRLFContratoProf + lista +
                             kCRLFContratoProf + kMsgContratoProfExcluirAntesEm);
}

// The reference date: the end date just filled on an edit; the start date
// of an open row; the end date of a row inserted already closed; else the
// end date before the edit.
std::string TnRuvDMFuncContratoProf::RetornaPeriodoCalculoUsandoEsteTipoAula() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicial = DataCampo("DATAINICIAL");
  const TnData final = DataCampo("DATAFINAL");
  const TnData anterior = DataFinalAnterior();
  TnData referencia;
  // An open row closed at 31/01/2024 is searched by that date. If a row already closed at
  // 31/01/2024 is moved to 28/02/2024, the last branch keeps 31/01/2024, the end that the
  // calculations so far have seen.
  if (ds.State() == TnDataSetState::dsEdit && anterior.EhZero() && !final.EhZero()) referencia = final;
  else if (final.EhZero()) referencia = inicial;
  else if (ds.State() == TnDataSetState::dsInsert) referencia = final;
  else referencia = anterior;
  // An empty result means no period stands in the way, so a row without a reference date passes
  // this check.
  if (referencia.EhZero()) return {};
  return PeriodosComBaixaContratoProf(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                      Inteiro("CODIGOPROFTIPOAULA"), referencia);
}

// Searches from the start date with no upper limit, even when the row is closed. An exception at
// this point stops the deletion before the row leaves the dataset.
void TnRuvDMFuncContratoProf::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const std::string lista = PeriodosDesdeContratoProf(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                                      Inteiro("CODIGOPROFTIPOAULA"), DataCampo("DATAINICIAL"));
  if (!lista.empty())
    throw std::runtime_error(std::string(kMsgContratoProfPeriodoUsando) + kCRLFContratoProf + lista +
                             kCRLFContratoProf + kMsgContratoProfExclusaoAntes);
}

// Turns null into the zero date, which the checks in this class read as "no date" through EhZero.
TnData TnRuvDMFuncContratoProf::DataCampo(const char* nome) const {
  const TnField& campo = nClientDataSet().FieldByName(nome);
  return campo.EhNulo() ? TnData() : campo.ComoData();
}

// Gives the zero date outside an edit as well as for a row that was open, so callers that must
// tell the two apart also look at the dataset's state.
TnData TnRuvDMFuncContratoProf::DataFinalAnterior() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return {};
  const TnValor antes = ds.FieldByName("DATAFINAL").OldValue();
  return antes.EhNulo() ? TnData() : antes.ComoData();
}

// Null and 0 are the same to the callers, which suits codes and statuses but would hide a missing
// quantity.
int TnRuvDMFuncContratoProf::Inteiro(const char* nome) const {
  const TnField& campo = nClientDataSet().FieldByName(nome);
  return campo.EhNulo() ? 0 : campo.ComoInteger();
}

void TnRuvDCFuncContratoProf::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DESCRPROFTIPOAULA").SetDisplayLabel("Descrição Tipo Aula");
}

}  // namespace corvane

namespace nRuvDMFuncContratoProf_U {
namespace {
// Pairs each class with its facts. A further variant needs both its own facts above and an entry
// in this list.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncContratoProf>(corvane::kFatosFuncContratoProf),
    fw::Classe<corvane::TnRuvDMFuncContratoProfINS>(corvane::kFatosFuncContratoProfINS),
    fw::Classe<corvane::TnRuvDMFuncContratoProfRetificacao>(corvane::kFatosFuncContratoProfRetificacao),
    fw::Classe<corvane::TnRuvDCFuncContratoProf>(corvane::kFatosConsultaFuncContratoProf));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncContratoProf_U
