#include "nRuvDMReciboFeriasAnteriores_U.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

#include "nEfeitosReciboFerias_U.h"
#include "nRuvExpressoesHelper_U.h"
#include "nValidacoesReciboFerias_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosReciboFeriasAnteriores{
    .categoria = menu::kUtilitariosCorrecao,
    .caption = kCaptionReciboFeriasAnteriores,
    .ordem = 80,
    .tabela = "RECIBOFERIAS",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.TIPORECIBO, T.DATAINICIAL, T.DATAINICIALFERIAS, "
           "T.SEQRECIBOFERIAS, T.DIASFERIAS, T.DIASABONO, T.CONCESSAOABONO, T.DATAABONO, T.DATAFINALFERIAS, "
           "T.DATAPGTO, T.PAGAADTO13, T.DESCADTO, T.DESCONTPARCELA, T.PAGAUMTERCO, T.FORMAGERACAO, "
           "T.DIASDOBROFERIAS, T.DIASDOBROABONO, T.DIASREMUN, T.NUMEROPARCELA, T.DIASPREMIO, T.CODIGOUSUARIO, "
           "T.DATAHORALCTO, T.ORIGEMDADO FROM RECIBOFERIAS T WHERE T.ORIGEMDADO = 4 "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS"};

constexpr TnFatosClasse kFatosConsultaReciboFeriasAnteriores = ConsultaDe(
    kFatosReciboFeriasAnteriores,
    {.categoria = menu::kConsultaFerias,
     .caption = kCaptionReciboFeriasAnteriores,
     .ordem = 35,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, T.DATAINICIALFERIAS, "
            "T.SEQRECIBOFERIAS, T.DATAFINALFERIAS FROM RECIBOFERIAS T JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = "
            "T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
            "C.CODIGOFUNCPESSOA WHERE T.ORIGEMDADO = 4 "
            "ORDER BY T.CODIGOEMPRESA, P.NOMEFUNC, T.DATAINICIAL, T.DATAINICIALFERIAS"});

// ---------------------------------------------------------------- statements

constexpr const char* kTextoReciboFerias01 =
    "SELECT CAST(SUM(DIASFERIAS) AS NUMERIC(18, 2)) AS DIASFERIAS, CAST(SUM(DIASABONO) AS NUMERIC(18, 2)) AS "
    "DIASABONO FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIAL = :DATAINICIAL AND SEQRECIBOFERIAS = 1 GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL";
// The company's open periods in which no receipt was calculated.
constexpr const char* kTextoPeriodosAbertos =
    "SELECT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL, P.DATAFINAL FROM PERIODOAQUIS P WHERE "
    "P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.SITPERIODO = 1 AND NOT EXISTS (SELECT 1 FROM FERIASEVENTO F WHERE "
    "F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND F.DATAINICIAL = "
    "P.DATAINICIAL) ORDER BY P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL";
constexpr const char* kTextoDiasPagos =
    "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CAST(COALESCE(DIASJAPAGOS, 0) AS NUMERIC(18, 2)) AS "
    "DIASJAPAGOS, CAST(COALESCE(DIASABONO, 0) AS NUMERIC(18, 2)) AS DIASABONO FROM PERIODOAQUIS WHERE "
    "CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL";
constexpr const char* kTextoPeriodo =
    "SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL";
// A receipt of the contract that meets the new vacation, or one the system
// calculated (any other origin) starting on or before it.
constexpr const char* kTextoReciboAnteriorCalculado =
    "SELECT COUNT(*) FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND ((R.DATAFINALFERIAS >= :INICIO AND R.DATAINICIALFERIAS <= :FIM) OR "
    "(COALESCE(R.ORIGEMDADO, 0) <> 4 AND R.DATAINICIALFERIAS <= :INICIO2))";
// A change leaves its own stored row out.
constexpr const char* kCondicaoOutroRecibo =
    " AND NOT (R.DATAINICIAL = :PERIODOPROPRIO AND R.DATAINICIALFERIAS = :INICIOPROPRIO AND R.SEQRECIBOFERIAS = "
    ":SEQPROPRIO)";

// The situations of PERIODOAQUIS a previous receipt writes.
constexpr int kSitAberto = 1, kSitQuitadoNormal = 2, kSitQuitadoRescisao = 3, kSitQuitadoFaltas = 4,
              kSitQuitadoAfastamento = 5, kSitQuitadoLicRemunerada = 6, kSitQuitadoColetivas = 7,
              kSitQuitadoFaltasRescisao = 8;
constexpr int kOrigemAutomatica = 1;
// The leave insert of the leave statements, kept by the leaves unit under this name.
constexpr const char* kSQLAfastamentoInsLeaves = "AfastamentoIns";
constexpr int kDiasPagamentoAntes = 3;
constexpr int kDiasPadraoDireito = 30;

// The fields a previous receipt carries without showing them.
constexpr const char* kCamposOcultos[] = {"PAGAADTO13",     "DESCADTO",        "DESCONTPARCELA", "PAGAUMTERCO",
                                          "FORMAGERACAO",   "DIASDOBROFERIAS", "DIASDOBROABONO", "DIASREMUN",
                                          "NUMEROPARCELA",  "DIASPREMIO",      "CODIGOUSUARIO",  "DATAHORALCTO",
                                          "ORIGEMDADO"};

int InteiroAnterior(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
TnDecimal DecimalAnterior(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(2); }
TnData DataAnterior(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
int DiasInteiros(const TnDecimal& d) { return static_cast<int>(d.Arredondar(0, TnArredondamento::Truncar).ParaInt64()); }
TnValor AntigoAnterior(const TnDelta& delta, const char* campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}
// The applied value; a deletion's are its stored ones.
TnValor Aplicado(const TnDelta& delta, const char* campo) { return PegarValorDelta(delta, campo); }

std::int16_t Usuario() { return static_cast<std::int16_t>(std::max(PegarCodigoUsuario(), 0)); }

}  // namespace

// ---------------------------------------------------------------- rules

int PegarSituacaoPeriodo(int tipoRecibo, const TnDecimal& saldo) {
  switch (static_cast<TnTipoReciboFerias>(tipoRecibo)) {
    case TnTipoReciboFerias::Normal:
      return saldo > TnDecimal() ? kSitAberto : kSitQuitadoNormal;
    case TnTipoReciboFerias::Coletiva:
      return kSitQuitadoColetivas;
    case TnTipoReciboFerias::Rescisao:
    case TnTipoReciboFerias::Resilicao:  // a termination by agreement settles it as a termination does
      return kSitQuitadoRescisao;
    case TnTipoReciboFerias::Faltas:
      return kSitQuitadoFaltas;
    case TnTipoReciboFerias::FaltasRescisao:
      return kSitQuitadoFaltasRescisao;
    case TnTipoReciboFerias::AfastamentoSeisMeses:
      return kSitQuitadoAfastamento;
    case TnTipoReciboFerias::LicencaRemuneradaTrintaDias:
      return kSitQuitadoLicRemunerada;
  }
  // The type's value list admits no other.
  return kSitAberto;
}

// ---------------------------------------------------------------- life cycle

TnRuvDMReciboFeriasAnteriores::TnRuvDMReciboFeriasAnteriores() = default;
TnRuvDMReciboFeriasAnteriores::~TnRuvDMReciboFeriasAnteriores() = default;

void TnRuvDMReciboFeriasAnteriores::DataModuleDestroy() {
  TnRuvDMReciboFeriasBase::DataModuleDestroy();
  DestruirSQL(curReciboFerias01_);
  DestruirSQL(curDiasPagos_);
  DestruirSQL(curPeriodosAbertos_);
}

// The row is written by its whole key, the receipt's sequence with it.
void TnRuvDMReciboFeriasAnteriores::AntesConfigurar() {
  TnRuvDMReciboFeriasBase::AntesConfigurar();
  nProvider().ChavePrimaria = std::string(kChaveReciboFeriasAnteriores) + ";SEQRECIBOFERIAS";
}

// The field rules go on once the definitions stand.
void TnRuvDMReciboFeriasAnteriores::DepoisConfigurar() {
  TnRuvDMReciboFeriasBase::DepoisConfigurar();
  DefinirRegrasCampos();
  if (Cloud() || EhCloud()) DefinirExpressoesCloud();
  CarregarPeriodosAbertos();
  TnFieldDefinicao& tipo = GetDefinicao("TIPORECIBO");
  tipo.SetEnabled(true);
  tipo.SetValorPadrao("1");
  if (TnField* f = nClientDataSet().FindField("TIPORECIBO")) ConfigurarCampo(f);
}

// The field rules of a previous receipt, held in its field definitions.
void TnRuvDMReciboFeriasAnteriores::DefinirRegrasCampos() {
  auto def = [this](const char* campo) { return TnRuvExpressoesHelper(GetDefinicao(campo)); };
  def("DIASABONO").SetExpressaoEnabled("IGUAL(TIPORECIBO,1)").SetExpressaoValue("IF(IGUAL(TIPORECIBO,1),DIASABONO,0)");
  GetDefinicao("DIASABONO").SetForcarValor(true);
  def("CONCESSAOABONO").SetExpressaoEnabled("DIFERENTE(DIASABONO,0)");
  def("DATAABONO")
      .SetExpressaoEnabled("MAIORQUE(DIASABONO,0)")
      .SetExpressaoRequired("MAIORQUE(DIASABONO,0)")
      .SetExpressaoClear("OR([IGUAL(CONCESSAOABONO,2),IGUAL(DIASABONO,0),DIFERENTE(TIPORECIBO,1)])");
  GetDefinicao("DATAFINALFERIAS").SetReadOnly(true);
  GetDefinicao("DATAPGTO").SetReadOnly(true);
  def("DATAINICIALFERIAS").SetExpressaoValue("EXTERNO(\"DATENOW\",[])");
  for (const char* campo : kCamposOcultos) GetDefinicao(campo).SetVisible(false);
}

// The web client proposes the abono's concession and date by the receipt's
// own functions.
void TnRuvDMReciboFeriasAnteriores::DefinirExpressoesCloud() {
  auto def = [this](const char* campo) { return TnRuvExpressoesHelper(GetDefinicao(campo)); };
  def("DATAINICIALFERIAS").SetExpressaoValue("EXTERNO(\"DATENOW\",[])");
  def("CONCESSAOABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("IF(AND([MAIORQUE(DIASABONO,0),IGUAL(TIPORECIBO,1)]),IF(IGUAL(CONCESSAOABONO,2),1,"
                         "EXTERNOSEMCACHE(\"CONCESSAODOABONO\",[DIASABONO])),2)");
  def("DATAABONO")
      .SetPermiteAlterarValorCloud(true)
      .SetExpressaoValue("CASE(CONCESSAOABONO,[0,1],[DATAINICIALFERIAS,EXTERNO(\"PEGARDATAFINALABONO\",[CODIGOEMPRESA,"
                         "CODIGOFUNCCONTR,DATAINICIAL,DATAINICIALFERIAS,DIASFERIAS,false])])")
      .SetExpressaoEnabled("DIFERENTE(CONCESSAOABONO,2)");
}

int TnRuvDMReciboFeriasAnteriores::EmpresaSelecionada() const {
  const std::string empresa = ValorSelecao("CodigoEmpresa");
  try {
    return empresa.empty() ? 0 : std::stoi(empresa);
  } catch (const std::exception&) {
    return 0;
  }
}

void TnRuvDMReciboFeriasAnteriores::CarregarPeriodosAbertos() {
  if (!TemContexto() || !Contexto().TemConexao()) return;
  const TnParametros p{{"CODIGOEMPRESA", EmpresaSelecionada()}};
  if (curPeriodosAbertos_)
    RefreshSQL(*curPeriodosAbertos_, p);
  else
    curPeriodosAbertos_ = ExecutarSQL(kTextoPeriodosAbertos, p);
}

void TnRuvDMReciboFeriasAnteriores::CarregarDiasPagos() {
  const TnParametros p{{"CODIGOEMPRESA", EmpresaSelecionada()}};
  if (curDiasPagos_)
    RefreshSQL(*curDiasPagos_, p);
  else
    curDiasPagos_ = ExecutarSQL(kTextoDiasPagos, p);
}

// ---------------------------------------------------------------- proposals and field reactions

void TnRuvDMReciboFeriasAnteriores::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMReciboFeriasBase::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;
  if (inserindo && !campo) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(Usuario());
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
    ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemReciboAnterior);
    for (const char* c : {"DIASDOBROABONO", "DIASREMUN", "DIASDOBROFERIAS"})
      ds.FieldByName(c).DefinirValor(TnDecimal::DeUnidades(0, 2));
    for (const char* c : {"NUMEROPARCELA", "DIASPREMIO", "FORMAGERACAO"}) ds.FieldByName(c).DefinirValor(0);
    for (const char* c : {"DESCONTPARCELA", "DESCADTO", "PAGAADTO13"}) ds.FieldByName(c).DefinirValor("0");
    ds.FieldByName("PAGAUMTERCO").DefinirValor("1");
  }
  if (!campo || campo->Nome() != "CODIGOFUNCCONTR" || !ds.EmEdicao()) return;
  if (inserindo && curPeriodosAbertos_ && !campo->EhNulo() &&
      curPeriodosAbertos_->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                  {ds.FieldByName("CODIGOEMPRESA").Valor(), campo->Valor()}))
    ds.FieldByName("DATAINICIAL").DefinirValor(curPeriodosAbertos_->FieldByName("DATAINICIAL").Valor());
  ds.FieldByName("DATAINICIALFERIAS").DefinirValor(TnData::Hoje());
}

void TnRuvDMReciboFeriasAnteriores::ConfigurarCampo(TnField* campo) {
  TnRuvDMReciboFeriasBase::ConfigurarCampo(campo);
  const TnClientDataSet& ds = nClientDataSet();
  const std::string nome = campo ? campo->Nome() : std::string();
  if (!campo || nome == "TIPORECIBO") FormatarDiasPeloTipo();
  if (!campo || !ds.EmEdicao()) return;
  if (nome == "DATAINICIALFERIAS" || nome == "DIASABONO" || nome == "CONCESSAOABONO" || nome == "DATAABONO" ||
      nome == "TIPORECIBO")
    AplicarRegraAbono();
  if (nome == "DATAINICIALFERIAS") ProporDiasFerias();
}

void TnRuvDMReciboFeriasAnteriores::nClientDataSetChange(TnField& campo) {
  TnRuvDMReciboFeriasBase::nClientDataSetChange(campo);
  const std::string& nome = campo.Nome();
  if (nome == "CONCESSAOABONO" || nome == "TIPORECIBO") ConfigurarCampo(&campo);
  if (nome == "DATAINICIALFERIAS" || nome == "DIASFERIAS" || nome == "DIASABONO" || nome == "TIPORECIBO")
    CalcularDatas();
}

// The end counts the vacation days and the days sold; the payment falls
// three days before the start.
void TnRuvDMReciboFeriasAnteriores::CalcularDatas() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  const TnData inicio = DataAnterior(ds.FieldByName("DATAINICIALFERIAS").Valor());
  TnField& fim = ds.FieldByName("DATAFINALFERIAS");
  TnField& pgto = ds.FieldByName("DATAPGTO");
  if (inicio.EhZero()) {
    if (!pgto.EhNulo()) pgto.Clear();
    return;
  }
  const TnDecimal abono = DecimalAnterior(ds.FieldByName("DIASABONO").Valor());
  const int dias = DiasInteiros(DecimalAnterior(ds.FieldByName("DIASFERIAS").Valor())) - 1 +
                   (abono > TnDecimal() ? DiasInteiros(abono) : 0);
  const TnData novoFim = inicio.SomarDias(dias);
  if (fim.EhNulo() || DataAnterior(fim.Valor()) != novoFim) fim.DefinirValor(novoFim);
  const TnData novoPgto = inicio.SomarDias(-kDiasPagamentoAntes);
  if (pgto.EhNulo() || DataAnterior(pgto.Valor()) != novoPgto) pgto.DefinirValor(novoPgto);
}

void TnRuvDMReciboFeriasAnteriores::nClientDataSetDefIntEnter(TnField& campo) {
  TnRuvDMReciboFeriasBase::nClientDataSetDefIntEnter(campo);
  if (campo.Nome() == "DATAINICIAL") ConfigurarCampo(&campo);
}

void TnRuvDMReciboFeriasAnteriores::nClientDataSetDefIntExit(TnField& campo) {
  TnRuvDMReciboFeriasBase::nClientDataSetDefIntExit(campo);
  const std::string& nome = campo.Nome();
  if (nome == "CODIGOFUNCCONTR") ChecarConfigurarAutoValor(campo);
  if (nome == "DATAABONO" || nome == "DATAINICIALFERIAS" || nome == "DIASABONO" || nome == "DIASFERIAS")
    ConfigurarCampo(&campo);
}

// Sold days of a normal receipt come at the end unless the person put them
// at the start; any other receipt sells none.
void TnRuvDMReciboFeriasAnteriores::AplicarRegraAbono() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& concessao = ds.FieldByName("CONCESSAOABONO");
  const bool comAbono = !DecimalAnterior(ds.FieldByName("DIASABONO").Valor()).EhZero() &&
                        InteiroAnterior(ds.FieldByName("TIPORECIBO").Valor()) == static_cast<int>(TnTipoReciboFerias::Normal);
  if (!comAbono) {
    if (InteiroAnterior(concessao.Valor()) != payroll::kSemAbono || concessao.EhNulo()) concessao.DefinirValor(payroll::kSemAbono);
    return;
  }
  const TnData inicio = DataAnterior(ds.FieldByName("DATAINICIALFERIAS").Valor());
  if (inicio.EhZero()) return;
  if (InteiroAnterior(concessao.Valor()) == payroll::kSemAbono) concessao.DefinirValor(payroll::kAbonoNoFim);
  const TnData fimGozo = inicio.SomarDias(DiasInteiros(DecimalAnterior(ds.FieldByName("DIASFERIAS").Valor())));
  ds.FieldByName("DATAABONO").DefinirValor(InteiroAnterior(concessao.Valor()) == payroll::kAbonoNoFim ? fimGozo : inicio);
}

// A collective receipt takes fractional days; the others whole days.
void TnRuvDMReciboFeriasAnteriores::FormatarDiasPeloTipo() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return;
  const bool coletiva = EhColetiva();
  for (const char* c : {"DIASFERIAS", "DIASABONO"}) ds.FieldByName(c).DisplayFormat = coletiva ? "#,##0.00" : "#0";
}

bool TnRuvDMReciboFeriasAnteriores::EhColetiva() const {
  return InteiroAnterior(nClientDataSet().FieldByName("TIPORECIBO").Valor()) ==
         static_cast<int>(TnTipoReciboFerias::Coletiva);
}

// The days of a collective receipt take digits, comma and point; the
// others digits only.
bool TnRuvDMReciboFeriasAnteriores::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnRuvDMReciboFeriasBase::nClientDataSetSetText(campo, texto)) return true;
  if (campo.Nome() != "DIASFERIAS" && campo.Nome() != "DIASABONO") return false;
  const std::string_view validos = EhColetiva() ? "0123456789,." : "0123456789";
  if (texto.find_first_not_of(validos) != std::string_view::npos)
    throw EnField(campo.Nome(), EhColetiva() ? kMsgDiasNumero : kMsgDiasInteiros);
  return false;
}

// A new vacation start proposes the days the period still owes.
void TnRuvDMReciboFeriasAnteriores::ProporDiasFerias() {
  TnClientDataSet& ds = nClientDataSet();
  if (!DecimalAnterior(ds.FieldByName("DIASFERIAS").Valor()).EhZero()) return;
  const int empresa = InteiroAnterior(ds.FieldByName("CODIGOEMPRESA").Valor());
  const int contrato = InteiroAnterior(ds.FieldByName("CODIGOFUNCCONTR").Valor());
  const TnData inicio = DataAnterior(ds.FieldByName("DATAINICIAL").Valor());
  if (contrato == 0 || inicio.EhZero()) return;
  const TnDecimal pagos = DiasJaPagos(empresa, contrato, inicio);
  const TnDireitoReciboAnterior d = CalcularDiasDireitoSaldo(empresa, contrato, inicio, pagos);
  const TnDecimal resta = TnDecimal(d.diasDireitoTabela) - pagos;
  ds.FieldByName("DIASFERIAS").DefinirValor(std::max(resta, TnDecimal::DeUnidades(0, 2)));
}

// ---------------------------------------------------------------- days of right

TnDecimal TnRuvDMReciboFeriasAnteriores::DiasJaPagos(int empresa, int contrato, TnData inicioPeriodo) {
  CarregarDiasPagos();
  if (!curDiasPagos_->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL",
                             {TnValor(empresa), TnValor(contrato), TnValor(inicioPeriodo)}))
    return TnDecimal::DeUnidades(0, 2);
  return DecimalAnterior(curDiasPagos_->FieldByName("DIASJAPAGOS").Valor()) +
         DecimalAnterior(curDiasPagos_->FieldByName("DIASABONO").Valor());
}

TnDireitoReciboAnterior TnRuvDMReciboFeriasAnteriores::CalcularDiasDireitoSaldo(int empresa, int contrato,
                                                                               TnData inicioPeriodo,
                                                                               const TnDecimal& diasDados) {
  TnDireitoReciboAnterior r;
  auto periodo = ExecutarSQL(kTextoPeriodo, {{"CODIGOEMPRESA", empresa},
                                             {"CODIGOFUNCCONTR", contrato},
                                             {"DATAINICIAL", inicioPeriodo}});
  if (periodo->IsEmpty()) {
    r.diasDireitoTabela = kDiasPadraoDireito;
    return r;
  }
  r.achou = true;
  r.inicio = inicioPeriodo;
  r.fim = DataAnterior(periodo->FieldByName("DATAFINAL").Valor());
  const TnData hoje = TnData::Hoje();
  const TnData limite = r.fim.EhZero() || r.fim > hoje ? hoje : r.fim;
  const payroll::TnDiasAfastamento afast = payroll::DiasAfastamento(empresa, contrato, inicioPeriodo, limite, false, {});
  r.faltas = afast.faltas;
  FDiasFaltasNP = afast.faltas;
  const payroll::TnDireitoFerias dir = payroll::DiasDirFerias(empresa, contrato, afast.faltas, inicioPeriodo);
  // A contract type without an entitlement table owes what the law gives for the absences.
  r.diasDireitoTabela = dir.base > 0 ? dir.diasDireito : DiasDireitoFeriasPorFaltas(afast.faltas);
  const TnData fimAtual = payroll::GetDataFinalAtual(inicioPeriodo, r.fim, limite);
  const int avos = payroll::CalcularAvosFerias(inicioPeriodo, fimAtual, 1, 15, empresa, contrato, false, 0,
                                             afast.servicoMilitar, true, 0);
  r.diasDireito = dir.base > 0 ? payroll::PegarDiasDireitoFerias(dir.diasDireito, dir.base, TnDecimal(avos), dir.diasPorAvo)
                               : TnDecimal::DeUnidades(0, 2);
  r.saldo = r.diasDireito - diasDados;
  return r;
}

TnData TnRuvDMReciboFeriasAnteriores::CalcularDataLimitePagamento(int empresa, int contrato,
                                                                   const TnDireitoReciboAnterior& direito,
                                                                   const TnDecimal& diasFerias, int diasAbono) {
  TnRuvUtilFeriasDataLimite limite;
  limite.CodigoEmpresa = empresa;
  limite.CodigoFuncContr = contrato;
  limite.PeriodoAberto = direito.saldo > TnDecimal();
  limite.DiasFerias = diasFerias;
  limite.DataInicio = direito.inicio;
  limite.DataFinal = direito.fim;
  limite.DiasAbono = diasAbono;
  limite.DiasFaltas = FDiasFaltasNP;
  limite.CalcularDatasPeriodoAquisitivo();
  return limite.DataLimite();
}

// ---------------------------------------------------------------- checks

void TnRuvDMReciboFeriasAnteriores::ValidarDado() {
  TnRuvDMReciboFeriasBase::ValidarDado();
  ValidarDiasDireito();
  ValidarReciboAnteriorCalculado();
  const TnClientDataSet& ds = nClientDataSet();
  if (DecimalAnterior(ds.FieldByName("DIASABONO").Valor()) > TnDecimal() &&
      InteiroAnterior(ds.FieldByName("CONCESSAOABONO").Valor()) == payroll::kSemAbono)
    throw std::runtime_error(kMsgConcessaoAbonoInvalida);
}

// The days given may not pass the period's right (30 days, or what the
// absences leave of it); too many days are corrected to what is left before
// the refusal, so that saving again succeeds.
void TnRuvDMReciboFeriasAnteriores::ValidarDiasDireito() {
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroAnterior(ds.FieldByName("CODIGOEMPRESA").Valor());
  const int contrato = InteiroAnterior(ds.FieldByName("CODIGOFUNCCONTR").Valor());
  const TnData inicio = DataAnterior(ds.FieldByName("DATAINICIAL").Valor());
  TnDecimal pagos = DiasJaPagos(empresa, contrato, inicio);
  // A change counts the row's stored days as paid already: they are given again.
  if (ds.State() == TnDataSetState::dsEdit)
    pagos = pagos - DecimalAnterior(ds.FieldByName("DIASFERIAS").OldValue()) - DecimalAnterior(ds.FieldByName("DIASABONO").OldValue());
  const TnDecimal direito(CalcularDiasDireitoSaldo(empresa, contrato, inicio, pagos).diasDireitoTabela);
  if (direito > TnDecimal() && pagos >= direito) throw std::runtime_error(kMsgDiasJaGozadosMaiorDireito);
  TnField& dias = ds.FieldByName("DIASFERIAS");
  if (DecimalAnterior(dias.Valor()) + pagos <= direito) return;
  const TnDecimal resta = std::max(direito - pagos, TnDecimal::DeUnidades(0, 2));
  dias.DefinirValor(resta);
  throw EnField("DIASFERIAS", TextoDireitoFeriasInteiro(resta));
}

void TnRuvDMReciboFeriasAnteriores::ValidarReciboAnteriorCalculado() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataAnterior(ds.FieldByName("DATAINICIALFERIAS").Valor());
  const TnData fim = DataAnterior(ds.FieldByName("DATAFINALFERIAS").Valor());
  TnParametros p{{"CODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                 {"CODIGOFUNCCONTR", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                 {"INICIO", inicio},
                 {"FIM", fim.EhZero() ? inicio : fim},
                 {"INICIO2", inicio}};
  std::string sql = kTextoReciboAnteriorCalculado;
  if (ds.State() == TnDataSetState::dsEdit) {
    sql += kCondicaoOutroRecibo;
    p.Adicionar("PERIODOPROPRIO", ds.FieldByName("DATAINICIAL").OldValue());
    p.Adicionar("INICIOPROPRIO", ds.FieldByName("DATAINICIALFERIAS").OldValue());
    p.Adicionar("SEQPROPRIO", ds.FieldByName("SEQRECIBOFERIAS").OldValue());
  }
  auto cur = ExecutarSQL(sql, p);
  const bool achou = InteiroAnterior(cur->Fields(0).Valor()) > 0;
  DestruirSQL(cur);
  if (achou)
    throw std::runtime_error(std::string(kMsgReciboAnteriorCalculado1) + "\r" + kMsgReciboAnteriorCalculado2);
}

void TnRuvDMReciboFeriasAnteriores::nClientDataSetAfterPost() {
  TnRuvDMReciboFeriasBase::nClientDataSetAfterPost();
  CarregarPeriodosAbertos();
}

// ---------------------------------------------------------------- saving

void TnRuvDMReciboFeriasAnteriores::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                        bool& aplicado) {
  TnRuvDMReciboFeriasBase::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukInsert) return;
  ExcluirAfastamentosAntigos(delta);
  if (kind == TnUpdateKind::ukDelete) ReabrirPeriodo(delta);
}

void TnRuvDMReciboFeriasAnteriores::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnRuvDMReciboFeriasBase::nDataSetProviderAfterUpdateRecord(delta, kind);
  AtualizarPeriodo(delta, kind);
  if (kind != TnUpdateKind::ukDelete) GravarAfastamento(delta, kind);
}

// The stored vacation's leaves (its vacation days after sold days that came
// first, its prize days, its paid-leave days) go before the row changes.
void TnRuvDMReciboFeriasAnteriores::ExcluirAfastamentosAntigos(const TnDelta& delta) {
  const TnValor empresa = AntigoAnterior(delta, "CODIGOEMPRESA"), contrato = AntigoAnterior(delta, "CODIGOFUNCCONTR");
  const TnData inicioFerias = DataAnterior(AntigoAnterior(delta, "DATAINICIALFERIAS"));
  const TnDecimal abono = DecimalAnterior(AntigoAnterior(delta, "DIASABONO"));
  TnData inicio = inicioFerias;
  if (!abono.EhZero() && inicioFerias == DataAnterior(AntigoAnterior(delta, "DATAABONO"))) inicio = inicioFerias.SomarDias(DiasInteiros(abono));
  auto excluir = [&](TnData data, int situacao) {
    ExecutarSQLDireto(kSQLAfastamentoDelSeq, TnParametros{empresa, contrato, TnValor(data), TnValor(1), TnValor(situacao)});
  };
  excluir(inicio, kSitAfastamentoFerias);
  if (InteiroAnterior(AntigoAnterior(delta, "DIASPREMIO")) > 0)
    excluir(inicio.SomarDias(DiasInteiros(DecimalAnterior(AntigoAnterior(delta, "DIASFERIAS")))), kSitAfastamentoPremioFerias);
  if (DecimalAnterior(AntigoAnterior(delta, "DIASREMUN")) > TnDecimal()) {
    if (const int sit = SituacaoLicRemColetivas(); sit != 0) {
      const TnData fim = DataAnterior(AntigoAnterior(delta, "DATAFINALFERIAS"));
      excluir(fim, sit);
      excluir(fim.SomarDias(1), sit);
    }
  }
}

// A deleted receipt reopens its period with the standard end; the limit is
// the period's own, counting what its other receipts still give.
void TnRuvDMReciboFeriasAnteriores::ReabrirPeriodo(const TnDelta& delta) {
  const int empresa = InteiroAnterior(AntigoAnterior(delta, "CODIGOEMPRESA")), contrato = InteiroAnterior(AntigoAnterior(delta, "CODIGOFUNCCONTR"));
  const TnData inicio = DataAnterior(AntigoAnterior(delta, "DATAINICIAL"));
  const TnDecimal dias = DecimalAnterior(AntigoAnterior(delta, "DIASFERIAS")), abono = DecimalAnterior(AntigoAnterior(delta, "DIASABONO"));
  // The deleted row is still stored: the period's other receipts are the totals less it.
  TnDecimal restantes = TnDecimal::DeUnidades(0, 2);
  if (AbrirOuRefrescarSQLNomeado(curReciboFerias01_, kSQLReciboFerias01,
                                 TnParametros{TnValor(empresa), TnValor(contrato), TnValor(inicio)}))
    restantes = DecimalAnterior(curReciboFerias01_->FieldByName("DIASFERIAS").Valor()) +
                DecimalAnterior(curReciboFerias01_->FieldByName("DIASABONO").Valor()) - dias - abono;
  const TnDireitoReciboAnterior direito = CalcularDiasDireitoSaldo(empresa, contrato, inicio, restantes);
  TnValor limite;
  if (direito.achou) limite = TnValor(TnDataHora(CalcularDataLimitePagamento(empresa, contrato, direito, dias, DiasInteiros(abono))));
  ExecutarSQLDireto(kSQLPeriodoAquisUpd4,
                    TnParametros{TnValor(kSitAberto), TnValor(inicio.SomarAnos(1).SomarDias(-1)), limite,
                                 TnValor(Usuario()), TnValor(TnDataHora::Agora()), TnValor(kOrigemAutomatica),
                                 TnValor(empresa), TnValor(contrato), TnValor(inicio)});
}

// The period after the applied row: its situation, sums and limit from the
// receipts it now holds; a period left without any has nothing given (the
// days of the receipt just deleted do not stay counted as paid).
void TnRuvDMReciboFeriasAnteriores::AtualizarPeriodo(const TnDelta& delta, TnUpdateKind kind) {
  const bool exclusao = kind == TnUpdateKind::ukDelete;
  auto valor = [&](const char* campo) { return exclusao ? AntigoAnterior(delta, campo) : Aplicado(delta, campo); };
  const int empresa = InteiroAnterior(valor("CODIGOEMPRESA")), contrato = InteiroAnterior(valor("CODIGOFUNCCONTR"));
  const TnData inicio = DataAnterior(valor("DATAINICIAL"));
  const bool temRecibos = AbrirOuRefrescarSQLNomeado(curReciboFerias01_, kSQLReciboFerias01,
                                                     TnParametros{TnValor(empresa), TnValor(contrato), TnValor(inicio)});
  if (!temRecibos && !exclusao) return;
  const TnDecimal zero = TnDecimal::DeUnidades(0, 2);
  const TnDecimal dias = temRecibos ? DecimalAnterior(curReciboFerias01_->FieldByName("DIASFERIAS").Valor()) : zero;
  const TnDecimal abono = temRecibos ? DecimalAnterior(curReciboFerias01_->FieldByName("DIASABONO").Valor()) : zero;
  const TnDireitoReciboAnterior direito = CalcularDiasDireitoSaldo(empresa, contrato, inicio, dias + abono);
  if (!direito.achou) return;
  const int situacao = exclusao ? kSitAberto : PegarSituacaoPeriodo(InteiroAnterior(valor("TIPORECIBO")), direito.saldo);
  const TnData limite = CalcularDataLimitePagamento(empresa, contrato, direito, dias, DiasInteiros(abono));
  ExecutarSQLDireto(kSQLPeriodoAquisUpd,
                    TnParametros{TnValor(situacao), TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0),
                                 TnValor(dias), TnValor(abono), TnValor(Usuario()), TnValor(TnDataHora::Agora()),
                                 TnValor(kOrigemReciboAnterior), TnValor(limite), TnValor(empresa),
                                 TnValor(contrato), TnValor(inicio)});
}

// The vacation as a leave already reported to eSocial: the days enjoyed,
// after the sold days when they came first, before them otherwise. A
// receipt paid inside a termination has its leave from the termination.
void TnRuvDMReciboFeriasAnteriores::GravarAfastamento(const TnDelta& delta, TnUpdateKind kind) {
  const TnDecimal dias = DecimalAnterior(Aplicado(delta, "DIASFERIAS"));
  if (dias <= TnDecimal()) return;
  if (kind == TnUpdateKind::ukInsert &&
      InteiroAnterior(Aplicado(delta, "TIPORECIBO")) == static_cast<int>(TnTipoReciboFerias::Rescisao))
    return;
  const TnData inicioFerias = DataAnterior(Aplicado(delta, "DATAINICIALFERIAS"));
  TnData inicio = inicioFerias, fim = DataAnterior(Aplicado(delta, "DATAFINALFERIAS"));
  const TnDecimal abono = DecimalAnterior(Aplicado(delta, "DIASABONO"));
  if (abono > TnDecimal()) {
    if (inicioFerias == DataAnterior(Aplicado(delta, "DATAABONO")))
      inicio = inicio.SomarDias(DiasInteiros(abono));
    else
      fim = fim.SomarDias(-DiasInteiros(abono));
  }
  const int empresa = InteiroAnterior(Aplicado(delta, "CODIGOEMPRESA")), contrato = InteiroAnterior(Aplicado(delta, "CODIGOFUNCCONTR"));
  const TnValores valores = ValoresAfastamentoAutomatico({.empresa = empresa,
                                                          .contrato = contrato,
                                                          .inicio = inicio,
                                                          .seq = 1,
                                                          .situacao = kSitAfastamentoFerias,
                                                          .termino = fim,
                                                          .origem = kOrigemAutomatica,
                                                          .motivo = 0,
                                                          .enviarDataTerminoeSocial = "1",
                                                          .enviouAfastamentoeSocial = "1",
                                                          .statusEnvioeSocial = 99});
  ExecutarSQLDireto(kSQLAfastamentoInsLeaves, TnParametros(valores));
}

}  // namespace corvane

namespace nRuvDMReciboFeriasAnteriores_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLReciboFerias01, corvane::kTextoReciboFerias01}}},
    fw::Classe<corvane::TnRuvDMReciboFeriasAnteriores>(corvane::kFatosReciboFeriasAnteriores),
    fw::Classe<corvane::TnRuvDCReciboFeriasAnteriores>(corvane::kFatosConsultaReciboFeriasAnteriores));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMReciboFeriasAnteriores_U
