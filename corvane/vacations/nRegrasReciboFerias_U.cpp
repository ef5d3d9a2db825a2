#include "nRegrasReciboFerias_U.h"

#include <stdexcept>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "corvane/registries/company/nRuvDMTipoContrato_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
namespace folha = payroll;

namespace {

constexpr const char* kTextoPeriodoAquis03 =
    "SELECT T.DATAINICIAL, T.DATAFINAL, T.SITPERIODO, T.DATALIMPGTO, T.DIASJAPAGOS, T.DIASABONO, T.DIASFALTAS, "
    "T.DIASAFAST, T.DIASLICREM, T.DIASLICMATERN, T.DIASSERVMILIT, "
    "COALESCE(T.DIASJAPAGOS, 0) + COALESCE(T.DIASABONO, 0) AS DIAS FROM PERIODOAQUIS T "
    "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND T.DATAINICIAL = :DATAINICIAL";
const std::string kTextoConvencao01 = "SELECT C.* FROM SINDCONVENCAO C WHERE C.CODIGOSIND = :CODIGOSIND AND " +
                                      CondicaoVigente({.tabela = "SINDCONVENCAO",
                                                       .coluna = "DATAINICIAL",
                                                       .linha = "C",
                                                       .chaves = {{"CODIGOSIND", ":CODIGOSINDX"}},
                                                       .data = ":DATA"});
constexpr const char* kSQLSindicatoFuncionario = "ReciboFeriasSindicato";
const std::string kTextoSindicatoFuncionario =
    "SELECT S.CODIGOSIND FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND S.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCSINDICATO",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .chaves = ChavesContrato(":CODIGOEMPRESAX", ":CODIGOFUNCCONTRX"),
                     .data = ":DATA"});
constexpr const char* kSQLTipoContratoFuncionario = "ReciboFeriasTipoContrato";
constexpr const char* kTextoTipoContratoFuncionario =
    "SELECT F.CODIGOTIPOCONTR FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLEstabilidadeSindicato = "ReciboFeriasEstabilidadeSind";
constexpr const char* kTextoEstabilidadeSindicato =
    "SELECT E.CODIGOSIT, E.DATAINICIAL, E.DIAS, E.CODIGOESTABIL, E.CODIGOMOTIVO FROM SINDESTABIL E "
    "JOIN SITUACAO S ON S.CODIGOSIT = E.CODIGOSIT "
    "WHERE E.CODIGOSIND = :CODIGOSIND AND S.TIPOSIT = '02' "
    "ORDER BY E.CODIGOSIT, E.CODIGOESTABIL";
constexpr const char* kSQLProgramacaoRecibo = "ReciboFeriasProgramacao";
constexpr const char* kTextoProgramacaoRecibo =
    "SELECT P.INICPROGFERIAS FROM PROGFERIAS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL "
    "AND P.SEQRECIBOFERIAS = :SEQRECIBOFERIAS AND P.INICPROGFERIAS = :INICPROGFERIAS";

int InteiroDoValor(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
TnDecimal DecimalDoValor(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(); }
TnData DataDoValor(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }

std::string TextoDecimal(TnDecimal d) { return d.ParaTextoBR(-1, false); }

bool Entre(const std::string& nome, std::initializer_list<const char*> nomes) {
  for (const char* n : nomes)
    if (IguaisSemCaixa(nome, n)) return true;
  return false;
}

// The rules write fields: what they write does not run the rules again.
struct TnAplicando {
  explicit TnAplicando(int& n) : n_(n) { ++n_; }
  ~TnAplicando() { --n_; }
  TnAplicando(const TnAplicando&) = delete;
  TnAplicando& operator=(const TnAplicando&) = delete;
  int& n_;
};

}  // namespace

// ---------------------------------------------------------------- texts

std::string TextoOrigemDadoRecibo(int origem) {
  switch (origem) {
    case kOrigemAutomatico: return "Automático";
    case kOrigemDigitado: return "Digitado";
    case kOrigemImportado: return "Importado";
    case kOrigemAjusteManual: return "AjusteManual";
    default: return {};
  }
}

const std::vector<std::pair<std::string, std::string>>& ValoresSituacaoPeriodo() {
  static const std::vector<std::pair<std::string, std::string>> v{
      {"1", "Aberto"},
      {"2", "Quitado Normal"},
      {"3", "Quitado por Rescisão"},
      {"4", "Quitado por Faltas"},
      {"5", "Quitado por afastamento mais de 6 meses"},
      {"6", "Quitado por afastamento maior que 30 dias"},
      {"7", "Quitado Coletivas"}};
  return v;
}

const std::vector<std::pair<std::string, std::string>>& ValoresCalculadoConforme() {
  static const std::vector<std::pair<std::string, std::string>> v{
      {"1", "Programação"}, {"2", "Rotina Normal"}, {"3", "Programação Parcial"}, {"4", "Férias Coletivas"}};
  return v;
}

std::string TextoSituacaoPeriodo(int situacao) {
  for (const auto& [valor, texto] : ValoresSituacaoPeriodo())
    if (valor == std::to_string(situacao)) return texto;
  return {};
}

std::string TextoCalculadoConforme(const std::string& valor) {
  for (const auto& [v, texto] : ValoresCalculadoConforme())
    if (v == valor) return texto;
  return {};
}

// ---------------------------------------------------------------- derivations

int DiasFeriasInteiros(TnDecimal diasFerias) {
  return static_cast<int>(diasFerias.Arredondar(0, TnArredondamento::MeioParaPar).ParaInt64());
}

int DiasAbonoInteiros(TnDecimal diasAbono) { return static_cast<int>(diasAbono.ParaInt64()); }

TnData CalcularDataFinalFerias(TnData inicio, TnDecimal diasFerias, TnDecimal diasAbono, int datasDesconsiderar) {
  return inicio.SomarDias(DiasFeriasInteiros(diasFerias) + DiasAbonoInteiros(diasAbono) + datasDesconsiderar - 1);
}

TnData DataBasePagamentoFerias(TnData inicio, int opcaoDiaPgto) { return inicio.SomarDias(opcaoDiaPgto == 1 ? -3 : -2); }

TnData CalcularDataPagamentoFerias(int empresa, int contrato, TnData inicio) {
  const TnData base = DataBasePagamentoFerias(inicio, payroll::PegarOpcaoDiaPgtoFerias());
  return payroll::PegarProximaDataPelaEscala(empresa, contrato, base, -1, 0, false);
}

bool DescontaTaxaSindical(TnData inicio, TnDecimal diasFerias) {
  return !inicio.EhZero() && inicio.Dia() <= 15 && DiasFeriasInteiros(diasFerias) > 20;
}

std::string PagaAdiantamento13(TnData inicio, const std::optional<std::string>& flagConvencao) {
  if (!flagConvencao || inicio.Mes() == 1 || inicio.Mes() == 12) return "0";
  return *flagConvencao;
}

TnDecimal SaldoDiasFerias(TnDecimal diasDireito, TnDecimal diasJaPagos, TnDecimal diasAbonoJaPagos) {
  return diasDireito - diasJaPagos - diasAbonoJaPagos;
}

// ---------------------------------------------------------------- readings

int PegarSindicatoFuncionario(int empresa, int contrato, TnData data) {
  if (empresa <= 0 || contrato <= 0 || data.EhZero()) return 0;
  auto ds = ExecutarSQL(kSQLSindicatoFuncionario, {{"CODIGOEMPRESA", empresa},
                                                   {"CODIGOFUNCCONTR", contrato},
                                                   {"CODIGOEMPRESAX", empresa},
                                                   {"CODIGOFUNCCONTRX", contrato},
                                                   {"DATA", data}});
  return ds->IsEmpty() ? 0 : InteiroDoValor(ds->FieldByName("CODIGOSIND").Valor());
}

std::optional<std::string> PegarAdto13FeriasConvencao(int codigoSind, TnData data) {
  if (codigoSind <= 0 || data.EhZero()) return std::nullopt;
  auto ds = ExecutarSQL(kSQLConvencao01, {{"CODIGOSIND", codigoSind}, {"CODIGOSINDX", codigoSind}, {"DATA", data}});
  if (ds->IsEmpty()) return std::nullopt;
  const TnValor v = ds->FieldByName("ADTO13FERIAS").Valor();
  if (v.EhNulo()) return std::nullopt;
  return v.ComoString();
}

std::optional<TnEstabilidadeSindicato> PegarEstabilidadeSindicato(int codigoSind, TnData data) {
  if (codigoSind <= 0 || data.EhZero()) return std::nullopt;
  auto ds = ExecutarSQL(kSQLEstabilidadeSindicato, {{"CODIGOSIND", codigoSind}});
  // For each situation the row with the latest start not after the date (a
  // row without start counts from always); the first situation's row wins.
  std::optional<TnEstabilidadeSindicato> achada;
  int situacaoAchada = 0;
  TnData inicioAchado;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int situacao = InteiroDoValor(ds->FieldByName("CODIGOSIT").Valor());
    const TnData inicio = DataDoValor(ds->FieldByName("DATAINICIAL").Valor());
    if (inicio > data) continue;
    if (achada && situacao != situacaoAchada) break;
    if (achada && inicio <= inicioAchado) continue;
    TnEstabilidadeSindicato e;
    if (!ds->FieldByName("DIAS").EhNulo()) {
      e.dias = InteiroDoValor(ds->FieldByName("DIAS").Valor());
      e.codigoEstabil = InteiroDoValor(ds->FieldByName("CODIGOESTABIL").Valor());
      e.codigoMotivo = InteiroDoValor(ds->FieldByName("CODIGOMOTIVO").Valor());
    }
    achada = e;
    situacaoAchada = situacao;
    inicioAchado = inicio;
  }
  return achada;
}

// ---------------------------------------------------------------- the rules

TnRegrasReciboFerias::TnRegrasReciboFerias(TnDMClientDataSet& modulo) : modulo_(modulo) {}

TnRegrasReciboFerias::TnModos TnRegrasReciboFerias::Modos() const {
  if (modosFixos_) return *modosFixos_;
  TnModos m;
  m.importacao = modulo_.Importacao();
  m.web = modulo_.Web();
  m.cloud = modulo_.Cloud() || EhCloud();
  m.formulario = !modulo_.SemForm() && !modulo_.Headless() && !modulo_.Web();
  m.calculandoProgramadas = calculandoProgramadas_;
  return m;
}

void TnRegrasReciboFerias::SetDatasDesconsiderar(int quantidade) { datasDesconsiderar_ = quantidade; }
void TnRegrasReciboFerias::RecalcularFimComDatasDesconsiderar() {
  if (!Editando()) return;
  if (!Data("DATAINICIALFERIAS").EhZero() &&
      (Decimal("DIASABONO") > TnDecimal() || DiasFeriasInteiros(Decimal("DIASFERIAS")) > 0))
    CalcularDataFinal(datasDesconsiderar_);
  CalcularDataRetorno();
}
void TnRegrasReciboFerias::SetAtualizarDiasADesconsiderarSind(bool atualizar) { atualizarDiasDesconSind_ = atualizar; }

bool TnRegrasReciboFerias::Inserindo() const {
  return modulo_.nClientDataSet().State() == TnDataSetState::dsInsert;
}
bool TnRegrasReciboFerias::Editando() const {
  const TnDataSetState s = modulo_.nClientDataSet().State();
  return s == TnDataSetState::dsInsert || s == TnDataSetState::dsEdit;
}

TnField* TnRegrasReciboFerias::F(const char* nome) const {
  TnClientDataSet& ds = modulo_.nClientDataSet();
  return ds.Active() ? ds.FindField(nome) : nullptr;
}
TnData TnRegrasReciboFerias::Data(const char* nome) const {
  const TnField* f = F(nome);
  return f && (!modulo_.nClientDataSet().IsEmpty() || Editando()) ? DataDoValor(f->Valor()) : TnData();
}
int TnRegrasReciboFerias::Inteiro(const char* nome) const {
  const TnField* f = F(nome);
  return f && (!modulo_.nClientDataSet().IsEmpty() || Editando()) ? InteiroDoValor(f->Valor()) : 0;
}
TnDecimal TnRegrasReciboFerias::Decimal(const char* nome) const {
  const TnField* f = F(nome);
  return f && (!modulo_.nClientDataSet().IsEmpty() || Editando()) ? DecimalDoValor(f->Valor()) : TnDecimal();
}
std::string TnRegrasReciboFerias::Texto(const char* nome) const {
  const TnField* f = F(nome);
  return f && (!modulo_.nClientDataSet().IsEmpty() || Editando()) ? f->ComoString() : std::string();
}
void TnRegrasReciboFerias::Definir(const char* nome, const TnValor& valor) {
  TnField* f = F(nome);
  if (!f || !Editando()) return;
  if (f->Valor() == valor) return;
  TnAplicando a(aplicando_);
  f->DefinirValor(valor);
}
void TnRegrasReciboFerias::Habilitar(const char* nome, bool habilitado) {
  if (modulo_.TemDefinicao(nome) || F(nome)) modulo_.EdEnabledField(nome, habilitado);
}

// ---- the field handlers

void TnRegrasReciboFerias::CampoAlterado(TnField& campo) {
  if (aplicando_ > 0 || !Editando()) return;
  const std::string& nome = campo.Nome();
  // The type set on a new row: its fields follow it.
  if (IguaisSemCaixa(nome, "TIPORECIBO")) ConfigurarCamposPorTipoRecibo();
  if (IguaisSemCaixa(nome, "DIASABONO")) ConfigurarConcessaoAbono();
  if (IguaisSemCaixa(nome, "DESCONTPARCELA")) ConfigurarCampo(&campo);
  if (Entre(nome, {"CODIGOFUNCCONTR", "DATAINICIAL", "DATAINICIALFERIAS", "DIASFERIAS", "DIASABONO", "DATAABONO",
                   "CONCESSAOABONO", "DIASPREMIO", "DESCONTPARCELA"}))
    ConfigurarAutoValor(&campo);
  if (Entre(nome, {"DATAINICIAL", "DATAINICIALFERIAS", "DIASABONO", "DATAABONO", "DIASFERIAS", "DATAPGTO"}))
    ConfigurarCampo(&campo);
  // The contract brought its period and today's start: their own rules follow.
  if (IguaisSemCaixa(nome, "CODIGOFUNCCONTR") && !Modos().web) {
    if (TnField* inicio = F("DATAINICIALFERIAS")) {
      ConfigurarAutoValor(inicio);
      ConfigurarCampo(inicio);
    }
  }
}

void TnRegrasReciboFerias::CampoSaiu(TnField& campo) {
  if (aplicando_ > 0) return;
  const std::string& nome = campo.Nome();
  if (IguaisSemCaixa(nome, "DATAINICIALFERIAS")) {
    ConfigurarCampo(&campo);
  } else if (Entre(nome, {"DIASFERIAS", "DIASABONO"})) {
    ConfigurarAutoValor(&campo);
  } else if (IguaisSemCaixa(nome, "DATAABONO")) {
    ConfigurarCampo(&campo);
    AplicarDatasDesconsiderarSindicato();
  }
}

// ---- ConfigurarAutoValor

void TnRegrasReciboFerias::AtualizarOrigemDado() {
  if (!F("ORIGEMDADO") || Inteiro("ORIGEMDADO") == kOrigemAutomatico) return;
  Definir("ORIGEMDADO", TnValor(Modos().importacao ? kOrigemImportado : kOrigemDigitado));
}

void TnRegrasReciboFerias::ConfigurarAutoValor(TnField* campo) {
  if (!Editando()) return;
  const TnModos modos = Modos();
  const std::string nome = campo ? campo->Nome() : std::string();
  auto eh = [&](std::initializer_list<const char*> nomes) { return campo && Entre(nome, nomes); };

  // 1. Stamps and origin.
  Definir("CODIGOUSUARIO", TnValor(static_cast<std::int16_t>(PegarCodigoUsuario())));
  Definir("DATAHORALCTO", TnValor(TnDataHora::Agora()));
  AtualizarOrigemDado();

  // 2. The contract chosen: its open period, and today as the start.
  if (eh({"CODIGOFUNCCONTR"})) {
    if (Inserindo() && !modos.importacao) {
      auto ds = ExecutarSQL(payroll::kSQLPeriodoAquis01, {{"CODIGOEMPRESA", Inteiro("CODIGOEMPRESA")},
                                                 {"CODIGOFUNCCONTR", Inteiro("CODIGOFUNCCONTR")}});
      if (!ds->IsEmpty()) {
        Definir("DATAINICIAL", ds->FieldByName("DATAINICIAL").Valor());
      } else if (!modos.cloud && !modos.web && exibirAviso_) {
        exibirAviso_(kMsgNenhumPeriodoAquisAberto);
      }
    }
    if (!modos.web) Definir("DATAINICIALFERIAS", TnValor(TnData::Hoje()));
  }

  // 3. The start or the period chosen: the payment date and the 13th advance.
  if (eh({"DATAINICIAL", "DATAINICIALFERIAS"}) && !Data("DATAINICIALFERIAS").EhZero()) {
    if (!modos.importacao) CalcularDataPagamento();
    CalcularAdiantamento13();
  }

  // 4. The other rules, in order.
  if (eh({"DIASABONO"})) AtualizarAbono();
  if (Texto("DESCONTPARCELA") == "0") Definir("NUMEROPARCELA", TnValor(0));
  if (!campo || eh({"DATAINICIALFERIAS", "DIASFERIAS", "DATAABONO", "DIASABONO"})) {
    if (!Data("DATAINICIALFERIAS").EhZero() &&
        (Decimal("DIASABONO") > TnDecimal() || DiasFeriasInteiros(Decimal("DIASFERIAS")) > 0))
      CalcularDataFinal(datasDesconsiderar_);
    ConfigurarDescTaxaSind();
  }
  if (Data("DATARETORNOFERIAS").EhZero() || eh({"DATAINICIALFERIAS", "DIASABONO", "DATAABONO", "DIASFERIAS"})) {
    AtualizarAbono();
    CalcularDataRetorno();
  }
  CalcularDiasPremio(campo);
  if (eh({"CONCESSAOABONO"})) {
    if (grade_.gravar) {
      grade_.gravar({});
      datasDesconsiderar_ = 0;
    }
    AplicarDatasDesconsiderarSindicato();
    CalcularDataAbono();
    CalcularDataRetorno();
  }
}

void TnRegrasReciboFerias::CalcularDataPagamento() {
  // The cloud face's field expression does it (the web client's face runs
  // this rule on the server).
  if (Modos().cloud && !Modos().web) return;
  Definir("DATAPGTO", TnValor(CalcularDataPagamentoFerias(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                                          Data("DATAINICIALFERIAS"))));
}

void TnRegrasReciboFerias::CalcularAdiantamento13() {
  const TnData inicio = Data("DATAINICIALFERIAS");
  const int sind = PegarSindicatoFuncionario(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), inicio);
  Definir("PAGAADTO13", TnValor(PagaAdiantamento13(inicio, PegarAdto13FeriasConvencao(sind, inicio))));
}

void TnRegrasReciboFerias::CalcularDiasPremio(TnField* campo) {
  if (!campo || !F("DIASPREMIO")) return;
  const bool pelaData = IguaisSemCaixa(campo->Nome(), "DATAINICIALFERIAS");
  const bool peloCampo = IguaisSemCaixa(campo->Nome(), "DIASPREMIO") && modulo_.EstadoCampo("DIASPREMIO").enabled &&
                         campo->EhNulo();
  if (!pelaData && !peloCampo) return;
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const TnData inicio = Data("DATAINICIALFERIAS");
  // The bonus of the contract's attendance code (the shared rules find the
  // code by the contract), when it pays on the return from vacation.
  if (!payroll::PagarAssiduidadeRetornoFerias(empresa, contrato, inicio)) return;
  Definir("DIASPREMIO",
          TnValor(payroll::PegarPremioAssiduidade(empresa, contrato, inicio).Arredondar(0, TnArredondamento::MeioParaPar)));
}

// 5.
void TnRegrasReciboFerias::CalcularDataFinal(int n) {
  Definir("DATAFINALFERIAS", TnValor(CalcularDataFinalFerias(Data("DATAINICIALFERIAS"), Decimal("DIASFERIAS"),
                                                             Decimal("DIASABONO"), n)));
}

// 6.
void TnRegrasReciboFerias::ZerarAbonoSemConcessao() {
  if (F("CONCESSAOABONO") && Inteiro("CONCESSAOABONO") == kConcessaoSemAbono && !Decimal("DIASABONO").EhZero())
    Definir("DIASABONO", TnValor(TnDecimal()));
}

void TnRegrasReciboFerias::CalcularDataAbono() {
  if (!Editando() || !F("DATAABONO")) return;
  ZerarAbonoSemConcessao();
  switch (Inteiro("CONCESSAOABONO")) {
    case kConcessaoAbonoInicio: Definir("DATAABONO", TnValor(Data("DATAINICIALFERIAS"))); break;
    case kConcessaoAbonoFim: {
      const std::vector<TnData> datas = grade_.ler ? grade_.ler() : std::vector<TnData>{};
      Definir("DATAABONO", TnValor(payroll::ControleDatasFeriasUtil().PegarDataFinalAbono(
                               Data("DATAINICIALFERIAS"), DiasFeriasInteiros(Decimal("DIASFERIAS")), datas)));
      break;
    }
    default: Definir("DATAABONO", TnValor()); break;
  }
}

// 7.
void TnRegrasReciboFerias::CalcularDataRetorno() {
  Habilitar("DATARETORNOFERIAS", Decimal("DIASFERIAS") > TnDecimal());
  if (!F("DATARETORNOFERIAS") || Data("DATAINICIALFERIAS").EhZero()) return;
  Definir("DATARETORNOFERIAS",
          TnValor(payroll::PegarDataRetornoFerias(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"),
                                                Data("DATAINICIALFERIAS"), Data("DATAFINALFERIAS"),
                                                Data("DATAABONO"), Decimal("DIASABONO"), false)));
}

// 8.
void TnRegrasReciboFerias::AtualizarAbono() {
  if (!Editando()) return;
  if (F("CONCESSAOABONO") && Inteiro("CONCESSAOABONO") == kConcessaoSemAbono) {
    const int c = payroll::PegarConcessaodoAbono(DiasAbonoInteiros(Decimal("DIASABONO")));
    Habilitar("CONCESSAOABONO", c == kConcessaoAbonoFim);
    Definir("CONCESSAOABONO", TnValor(c));
  }
  AplicarDatasDesconsiderarSindicato();
  CalcularDataAbono();
  CalcularDataRetorno();
}

// 9.
void TnRegrasReciboFerias::AplicarDatasDesconsiderarSindicato() {
  if (!grade_.ler || !grade_.gravar || !Inserindo()) return;
  const int dias = DiasFeriasInteiros(Decimal("DIASFERIAS"));
  if (dias <= 0) return;
  const int concessao = Inteiro("CONCESSAOABONO");
  const TnData inicio = Data("DATAINICIALFERIAS");
  const int abono = DiasAbonoInteiros(Decimal("DIASABONO"));
  std::vector<TnData> datas = grade_.ler();
  if (payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas) == 0 && atualizarDiasDesconSind_)
    datas = payroll::PegarDatasDesconsiderarSindicato(concessao, codigoSind_, inicio, dias, abono);
  datas = payroll::PegarDatasDesconsiderarValido(concessao, datas, inicio, Data("DATAFINALFERIAS"), dias, abono);
  if (!datas.empty()) {
    atualizarDiasDesconSind_ = false;
    try {
      grade_.gravar(datas);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string(kMsgErroInsercaoDatasDesconsiderar) + "\r\n" + e.what());
    }
    datasDesconsiderar_ = payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas);
    CalcularDataFinal(datasDesconsiderar_);
  } else {
    grade_.gravar(datas);
    datasDesconsiderar_ = 0;
  }
  CalcularDataRetorno();
}

// 10.
void TnRegrasReciboFerias::SugerirDiasFerias() {
  if (!Inserindo()) return;
  const bool passa = validarSaldo_ ? validarSaldo_()
                                   : resumo_.diasSaldo >= TnDecimal() &&
                                         resumo_.diasSaldo == resumo_.diasSaldo.Arredondar(0, TnArredondamento::Truncar);
  if (passa) Definir("DIASFERIAS", TnValor(resumo_.diasSaldo));
}

// ---- the summary (11)

void TnRegrasReciboFerias::AtualizarSalarioContratual() {
  resumo_.salarioContratual = payroll::PegarSalarioContratualFuncionario(Inteiro("CODIGOEMPRESA"),
                                                                       Inteiro("CODIGOFUNCCONTR"),
                                                                       Data("DATAINICIALFERIAS"));
}

void TnRegrasReciboFerias::CarregarEstabilidadeSindicato() {
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const TnData inicio = Data("DATAINICIALFERIAS");
  std::optional<TnEstabilidadeSindicato> e;
  if (empresa > 0 && contrato > 0) {
    const int sind = PegarSindicatoFuncionario(empresa, contrato, inicio);
    if (sind > 0) e = PegarEstabilidadeSindicato(sind, inicio);
  }
  Habilitar("DIASESTABILIDADE", e.has_value());
  if (!e) return;
  diasEstabil_ = e->dias;
  codigoEstabil_ = e->codigoEstabil;
  codigoMotivo_ = e->codigoMotivo;
  if (Inserindo()) Definir("DIASESTABILIDADE", TnValor(diasEstabil_));
}

void TnRegrasReciboFerias::AtualizarResumoPeriodoAquisitivo() {
  if (!modulo_.nClientDataSet().Active()) return;
  if (Modos().importacao && !resumoNaImportacao_) return;
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  const TnData inicioPeriodo = Data("DATAINICIAL");
  const TnData inicioFerias = Data("DATAINICIALFERIAS");

  // 11.1
  dataFimPerAquisAlterada_ = TnData();
  AtualizarSalarioContratual();
  CarregarEstabilidadeSindicato();

  // 11.2 and 11.5: the period as stored.
  TnData fimPeriodo;
  int situacao = 0;
  if (empresa > 0 && contrato > 0 && !inicioPeriodo.EhZero()) {
    auto p = ExecutarSQL(kSQLPeriodoAquis03,
                         {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", inicioPeriodo}});
    if (!p->IsEmpty()) {
      resumo_.diasJaPagos = DecimalDoValor(p->FieldByName("DIASJAPAGOS").Valor());
      resumo_.diasAbonoJaPagos = DecimalDoValor(p->FieldByName("DIASABONO").Valor());
      resumo_.diasFaltas = InteiroDoValor(p->FieldByName("DIASFALTAS").Valor());
      resumo_.diasAfast = InteiroDoValor(p->FieldByName("DIASAFAST").Valor());
      resumo_.diasLicRem = InteiroDoValor(p->FieldByName("DIASLICREM").Valor());
      resumo_.diasLicMatern = InteiroDoValor(p->FieldByName("DIASLICMATERN").Valor());
      resumo_.diasServMilit = InteiroDoValor(p->FieldByName("DIASSERVMILIT").Valor());
      fimPeriodo = DataDoValor(p->FieldByName("DATAFINAL").Valor());
      resumo_.dataLimPgto = DataDoValor(p->FieldByName("DATALIMPGTO").Valor());
      situacao = InteiroDoValor(p->FieldByName("SITPERIODO").Valor());
      dataFimPerAquisAlterada_ = fimPeriodo;
    }
  }

  // 11.3: an open period recounts its leaves up to the vacation start.
  if (situacao == 1)
    ContarAfastamentosPeriodoAberto(resumo_, empresa, contrato, inicioPeriodo,
                                    fimPeriodo > inicioFerias ? inicioFerias : fimPeriodo);

  // 11.4 and 11.6 to 11.8: the twelfths and the right; 11.9 the balance.
  const TnDireitoPeriodoFerias d =
      CalcularDireitoPeriodoFerias(empresa, contrato, inicioPeriodo, fimPeriodo, inicioFerias,
                                   resumo_.diasServMilit, resumo_.diasFaltas, resumo_.avosFerias);
  codigoSind_ = d.codigoSind;
  resumo_.avosFerias = d.avos;
  diasDireitoTotal_ = d.diasDireitoTotal;
  resumo_.diasDireito = d.diasDireito;
  resumo_.diasSaldo = SaldoDiasFerias(resumo_.diasDireito, resumo_.diasJaPagos, resumo_.diasAbonoJaPagos);

  // 11.10
  Habilitar("DATARETORNOFERIAS", Decimal("DIASFERIAS") > TnDecimal());
  ConfigurarDescTaxaSind();
  ConfigurarDescParVale();
  ConfigurarConcessaoAbono();
}

TnDireitoPeriodoFerias CalcularDireitoPeriodoFerias(int empresa, int contrato, TnData inicioPeriodo,
                                                    TnData fimPeriodo, TnData inicioFerias, int diasServMilit,
                                                    int diasFaltas, int avosSemConvencao) {
  TnDireitoPeriodoFerias r;
  int tipoContrato = 0;
  if (empresa > 0 && contrato > 0) {
    auto t = ExecutarSQL(kSQLTipoContratoFuncionario, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}});
    if (!t->IsEmpty()) tipoContrato = InteiroDoValor(t->FieldByName("CODIGOTIPOCONTR").Valor());
    r.codigoSind = PegarSindicatoFuncionario(empresa, contrato, inicioFerias);
  }
  if (!inicioPeriodo.EhZero()) {
    const TnData fimAtual = payroll::GetDataFinalAtual(inicioPeriodo, fimPeriodo, inicioFerias);
    if (r.codigoSind >= 1 && tipoContrato >= 1) {
      r.avos = avosSemConvencao;
      auto conv = ExecutarSQL(kSQLConvencao01,
                              {{"CODIGOSIND", r.codigoSind}, {"CODIGOSINDX", r.codigoSind}, {"DATA", inicioFerias}});
      auto tipo = ExecutarSQL(kSQLTipoContrato03, {{"CODIGOTIPOCONTR", tipoContrato}});
      if (!conv->IsEmpty() && !tipo->IsEmpty()) {
        r.proporcional = tipo->FieldByName("PROPORCCALCULOFERIASDIA").ComoString() == "1";
        r.avos = payroll::CalcularAvosFerias(inicioPeriodo, fimAtual,
                                           InteiroDoValor(conv->FieldByName("CONTRPERAQUIS").Valor()),
                                           InteiroDoValor(conv->FieldByName("DIASAVOFERIAS").Valor()), empresa,
                                           contrato, r.proporcional, 0, diasServMilit, true, 0);
      }
    } else {
      r.avos =
          payroll::CalcularAvosFerias(inicioPeriodo, fimAtual, 1, 15, empresa, contrato, false, 0, diasServMilit, true, 0);
    }
  }
  const TnDecimal g = payroll::AvosFeriasDaContagem(r.avos, r.proporcional);
  const payroll::TnDireitoFerias dir = inicioPeriodo.EhZero()
                                         ? payroll::TnDireitoFerias{}
                                         : payroll::DiasDirFerias(empresa, contrato, diasFaltas, inicioPeriodo);
  r.diasDireitoTotal = dir.diasDireito != 0 ? dir.diasDireito : dir.base;
  TnDecimal direito = payroll::PegarDiasDireitoFerias(dir.diasDireito, dir.base, g, dir.diasPorAvo);
  if (direito > TnDecimal(dir.diasDireito)) direito = TnDecimal(dir.diasDireito).Arredondar(2);
  r.diasDireito = direito;
  return r;
}

void ContarAfastamentosPeriodoAberto(TnResumoPeriodoAquis& resumo, int empresa, int contrato, TnData inicioPeriodo,
                                     TnData ate) {
  const payroll::TnDiasAfastamento d = payroll::DiasAfastamento(empresa, contrato, inicioPeriodo, ate, false, TnData());
  resumo.diasAfast = d.afastamento;
  resumo.diasServMilit = d.servicoMilitar;
  resumo.diasLicMatern = d.licencaMaternidade;
  resumo.diasLicRem = d.licencaRemunerada;
  resumo.diasFaltas = d.faltas;
}

std::vector<std::pair<std::string, std::string>> LinhasDiasResumoPeriodo(const TnResumoPeriodoAquis& resumo) {
  return {{kCapDiasDireito, TextoDecimal(resumo.diasDireito)},
          {kCapDiasJaPagos, TextoDecimal(resumo.diasJaPagos)},
          {kCapDiasAbonoJaPagos, TextoDecimal(resumo.diasAbonoJaPagos)},
          {kCapDiasFaltas, std::to_string(resumo.diasFaltas)},
          {kCapDiasAfastamento, std::to_string(resumo.diasAfast)},
          {kCapDiasLicRem, std::to_string(resumo.diasLicRem)},
          {kCapDiasLicMatern, std::to_string(resumo.diasLicMatern)},
          {kCapDiasServMilit, std::to_string(resumo.diasServMilit)},
          {kCapDiasSaldo, TextoDecimal(resumo.diasSaldo)}};
}

std::vector<std::pair<std::string, std::string>> TnRegrasReciboFerias::ResumoParaExibir() const {
  std::vector<std::pair<std::string, std::string>> linhas{
      {kCapSituacaoPeriodo, TextoSituacaoPeriodo(resumo_.situacPeriodo)},
      {kCapCalculadoConforme, TextoCalculadoConforme(resumo_.calculadoConforme)},
      {kCapAvosFerias, std::to_string(resumo_.avosFerias)},
      {kCapSalarioContratual, resumo_.salarioContratual.ParaTextoBR(2)}};
  for (auto& l : LinhasDiasResumoPeriodo(resumo_)) linhas.push_back(std::move(l));
  return linhas;
}

// ---- ConfigurarCampo (12)

void TnRegrasReciboFerias::AtualizarSituacaoPeriodo() {
  int situacao = 0;
  try {
    auto p = ExecutarSQL(kSQLPeriodoAquis03, {{"CODIGOEMPRESA", Inteiro("CODIGOEMPRESA")},
                                              {"CODIGOFUNCCONTR", Inteiro("CODIGOFUNCCONTR")},
                                              {"DATAINICIAL", Data("DATAINICIAL")}});
    if (!p->IsEmpty()) situacao = InteiroDoValor(p->FieldByName("SITPERIODO").Valor());
  } catch (const std::exception&) {
    // The period cannot be read: the choice is dropped.
    if (Editando()) Definir("DATAINICIAL", TnValor());
  }
  resumo_.situacPeriodo = situacao;
}

void TnRegrasReciboFerias::AtualizarCalculadoConforme() {
  if (resumo_.situacPeriodo == 7) {
    resumo_.calculadoConforme = "4";
    return;
  }
  auto p = ExecutarSQL(kSQLProgramacaoRecibo, {{"CODIGOEMPRESA", Inteiro("CODIGOEMPRESA")},
                                               {"CODIGOFUNCCONTR", Inteiro("CODIGOFUNCCONTR")},
                                               {"DATAINICIAL", Data("DATAINICIAL")},
                                               {"SEQRECIBOFERIAS", Inteiro("SEQRECIBOFERIAS")},
                                               {"INICPROGFERIAS", Data("DATAINICIALFERIAS")}});
  resumo_.calculadoConforme = p->IsEmpty() ? "2" : "1";
  if (Texto("TIPORECIBO") == "2") resumo_.calculadoConforme = "4";
}

void TnRegrasReciboFerias::ConfigurarCampo(TnField* campo) {
  TnClientDataSet& ds = modulo_.nClientDataSet();
  if (!ds.Active()) return;
  const std::string nome = campo ? campo->Nome() : std::string();
  auto eh = [&](std::initializer_list<const char*> nomes) { return campo && Entre(nome, nomes); };

  // 2.
  if (!Editando()) calculandoProgramadas_ = false;
  // 3. The status text is the form's (TextoOrigemDado); nothing here without one.
  // 4.
  if (!Data("DATAINICIAL").EhZero()) {
    AtualizarSituacaoPeriodo();
    AtualizarCalculadoConforme();
  }
  // 5.
  if (!campo && !ds.IsEmpty() && habilitarAcoes_) habilitarAcoes_();
  // 6.
  if (eh({"DESCONTPARCELA"})) ConfigurarParcelamento();
  // 7.
  if (!campo) {
    ConfigurarCamposPorTipoRecibo();
    ConfigurarFaseamentoeSocial();
  }
  // 8. The balance suggested is the one of this start: the summary is
  // brought up to date first (step 10 then need not run it again).
  bool resumoAtual = false;
  if (eh({"DATAINICIALFERIAS"}) && Inteiro("ORIGEMDADO") != kOrigemAutomatico && Inserindo()) {
    AtualizarResumoPeriodoAquisitivo();
    resumoAtual = true;
    SugerirDiasFerias();
  }
  // 9.
  if (eh({"DATAINICIALFERIAS"})) ConfigurarDataPgto();
  // 10.
  if (!resumoAtual &&
      (!campo || eh({"DATAINICIALFERIAS", "DATAINICIAL", "DIASABONO", "DATAABONO", "DIASFERIAS", "DATAPGTO"})))
    AtualizarResumoPeriodoAquisitivo();
}

// ---- enabled and required (13)

void TnRegrasReciboFerias::ConfigurarCamposPorTipoRecibo() {
  const TnModos modos = Modos();
  if (modos.importacao && modos.calculandoProgramadas) return;
  const bool normal = Inteiro("TIPORECIBO") == kReciboNormal;
  if (!modos.cloud) {
    const char* formato = Inteiro("TIPORECIBO") == kReciboColetivo ? "#,##0.00" : "#0";
    for (const char* n : {"DIASFERIAS", "DIASABONO"})
      if (TnField* f = F(n)) f->DisplayFormat = formato;
  }
  for (const char* n :
       {"DIASFERIAS", "DIASABONO", "PAGAADTO13", "DATAPGTO", "DESCADTO", "DESCONTPARCELA", "DIASPREMIO", "DESCPARVALE"})
    Habilitar(n, normal);
  ConfigurarParcelamento();
}

void TnRegrasReciboFerias::ConfigurarParcelamento() {
  const bool parcela = Inteiro("TIPORECIBO") == kReciboNormal && Texto("DESCONTPARCELA") == "1";
  Habilitar("NUMEROPARCELA", parcela);
  Habilitar("COMPETINICIAL", parcela);
}

void TnRegrasReciboFerias::ConfigurarConcessaoAbono() {
  if (!Modos().formulario) return;
  const TnField* f = F("DIASABONO");
  bool habilitar = false;
  if (f && (Editando() || !modulo_.nClientDataSet().IsEmpty())) {
    const TnDecimal d = Decimal("DIASABONO");
    habilitar = !d.EhZero() && d == d.Arredondar(0, TnArredondamento::Truncar);
  }
  habilitar = habilitar && Inteiro("TIPORECIBO") == kReciboNormal;
  Habilitar("CONCESSAOABONO", habilitar);
  if (!habilitar && Editando()) Definir("CONCESSAOABONO", TnValor(kConcessaoSemAbono));
}

void TnRegrasReciboFerias::ConfigurarDataPgto() {
  if (!Modos().formulario) return;
  // Instalment receipts come with the payroll integration; none is known here.
  const bool primeiroSemPagamento = Inteiro("SEQRECIBOFERIAS") == 1 && Data("DATAPGTO").EhZero();
  Habilitar("DATAPGTO", !primeiroSemPagamento);
  if (F("DATAPGTO")) modulo_.EdRequiredField("DATAPGTO", !primeiroSemPagamento);
}

void TnRegrasReciboFerias::ConfigurarDescTaxaSind() {
  const bool desconta = DescontaTaxaSindical(Data("DATAINICIALFERIAS"), Decimal("DIASFERIAS"));
  Habilitar("DESCTAXASIND", desconta);
  if (F("DESCTAXASIND")) modulo_.EdRequiredField("DESCTAXASIND", desconta);
}

void TnRegrasReciboFerias::ConfigurarDescParVale() {
  if (Inteiro("TIPORECIBO") == kReciboNormal && DiasFeriasInteiros(Decimal("DIASFERIAS")) <= 0 && Editando())
    Definir("DESCPARVALE", TnValor("0"));
}

void TnRegrasReciboFerias::ConfigurarFaseamentoeSocial() {
  if (Modos().formulario && faseamento_) faseamento_();
}

}  // namespace corvane

namespace nRegrasReciboFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLPeriodoAquis03, corvane::kTextoPeriodoAquis03},
                                             {corvane::kSQLConvencao01, corvane::kTextoConvencao01.c_str()},
                                             {corvane::kSQLSindicatoFuncionario, corvane::kTextoSindicatoFuncionario.c_str()},
                                             {corvane::kSQLTipoContratoFuncionario,
                                              corvane::kTextoTipoContratoFuncionario},
                                             {corvane::kSQLEstabilidadeSindicato,
                                              corvane::kTextoEstabilidadeSindicato},
                                             {corvane::kSQLProgramacaoRecibo, corvane::kTextoProgramacaoRecibo}}});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRegrasReciboFerias_U
