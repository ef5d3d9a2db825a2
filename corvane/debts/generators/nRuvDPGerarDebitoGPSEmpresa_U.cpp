#include "nRuvDPGerarDebitoGPSEmpresa_U.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "corvane/debts/compensation/nruvODadosGPS_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nTabelaGPS_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nChaveOrigemGPS_U.h"
#include "platform/payroll/debts/nDMControleEstab_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosGerarDebitoGPSEmpresa{.categoria = menu::kInterno,
                                                    .caption = "Gerar Débito GPS Empresa",
                                                    .web = false,
                                                    .criarMenu = false};

int InteiroOuZeroCampo(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }

const TnDecimal kCemGerarDebitoGPSEmpresa(100);

// The calculation types a kind-1 GPS leaves out: the salary-difference
// drafts, the agreement's and the complementary payrolls, the 13th salary's.
constexpr const char* kTiposForaDaFolha = "5, 6, 7, 9, 20, 21, 22, 23";

// The sums of the calculated periods by establishment, organogram unit and
// other company; the columns summed and the periods chosen by kind.
std::string SQLUnidades(int tipoGPS, bool filtrarEstab) {
  std::string inss = "I.VALORINSS + I.VALORINSS13", base = "I.BASEINSSEMP + I.BASEINSS13EMP", periodo;
  switch (tipoGPS) {
    case 1:
      periodo = "P.COMPET BETWEEN :pDataInicial AND :pDataFinal AND P.CODIGOTIPOCALC NOT IN (" +
                std::string(kTiposForaDaFolha) + ")";
      break;
    case 2:
      inss = "I.VALORINSS13";
      base = "I.BASEINSS13EMP";
      periodo = "P.COMPET BETWEEN :pDataInicial AND :pDataFinal AND P.CODIGOTIPOCALC = 21";
      break;
    default:  // 9, 10: the panel's period
      periodo = "I.CODIGOPERCALCULO = :pCodigoPerCalculo";
  }
  return "SELECT I.CODIGOESTAB, I.CLASSIFORGAN, I.CODIGOOUTEMP, SUM(" + inss + "), SUM(" + base +
         "), SUM(I.SALFAMILIA + I.DEDUCAO) FROM IMPOSTOCALCULO I JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
         "I.CODIGOEMPRESA AND P.CODIGOPERCALCULO = I.CODIGOPERCALCULO WHERE I.CODIGOEMPRESA = :pCodigoEmpresa AND " +
         periodo + (filtrarEstab ? " AND I.CODIGOESTAB = :pCodigoEstab" : "") +
         " GROUP BY I.CODIGOESTAB, I.CLASSIFORGAN, I.CODIGOOUTEMP ORDER BY 1, 2, 3";
}

// The payments to third parties of the competence (origins 2 and 10) by
// establishment, organogram unit and other company: the gross of the
// contributing services (9000 to 9013) and what was withheld of it, the
// rural purchase's CP and RAT (9054, 9055) and SENAR (9056) net of what a
// process suspends.
constexpr const char* kSQLUnidadesTerceiros =
    "SELECT P.CODIGOESTAB, P.CLASSIFORGAN, P.CODIGOOUTEMP, "
    "SUM(CASE WHEN S.CODIGOSERVICO BETWEEN 9000 AND 9013 THEN COALESCE(S.VALORRETIDO, 0) ELSE 0 END), "
    "SUM(CASE WHEN S.CODIGOSERVICO BETWEEN 9000 AND 9013 THEN COALESCE(S.VALOR, 0) ELSE 0 END), "
    "SUM(CASE WHEN S.CODIGOSERVICO IN (9054, 9055) THEN COALESCE(S.VALOR, 0) - COALESCE(S.VALORRETIDO, 0) ELSE 0 "
    "END), "
    "SUM(CASE WHEN S.CODIGOSERVICO = 9056 THEN COALESCE(S.VALOR, 0) - COALESCE(S.VALORRETIDO, 0) ELSE 0 END) "
    "FROM TERCEIROPGTO P JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = P.CODIGOEMPRESA AND S.CODIGOTERC = "
    "P.CODIGOTERC AND S.COMPET = P.COMPET AND S.SEQ = P.SEQ WHERE P.CODIGOEMPRESA = :pCodigoEmpresa AND P.COMPET "
    "BETWEEN :pDataInicial AND :pDataFinal AND P.GPSORIGEM IN (2, 10)";

// Whether an organogram unit or an other company names a GPS table of its own.
bool TemTabelaPropria(TnDMConexao& conexao, const std::string& sql, const TnParametros& p) {
  auto ds = conexao.Abrir(sql, p, 1);
  return !ds->IsEmpty() && !ds->Fields(0).EhNulo() && ds->Fields(0).ComoInteger() > 0;
}

// The GPS table's row in force at the date; kMsgSemTabelaGPS without one.
void CarregarTabelaGPS(TnDadosGPS& gps, int codigoEmpresa, int codigoEstab, int tabela, TnData data) {
  gps.SetCodigoTabGPS(tabela);
  gps.SetCodigoEmpresa(codigoEmpresa);
  gps.SetDataInicial(data);
  if (tabela <= 0 || gps.CurDadosIsEmpty()) throw std::runtime_error(kMsgSemTabelaGPS + std::to_string(codigoEstab));
}

}  // namespace

TnValoresGPSEmpresa CalcularValoresGPSEmpresa(TnDecimal inssRetido, TnDecimal baseEmpresa, TnDecimal deducao,
                                              TnDecimal percEmpresa, TnDecimal percRAT, TnDecimal fap,
                                              TnDecimal percTerceiros) {
  if (fap.EhZero()) fap = TnDecimal(1);
  TnValoresGPSEmpresa v;
  v.segurado = inssRetido;
  v.empresa = (baseEmpresa * percEmpresa).Dividir(kCemGerarDebitoGPSEmpresa, 2);
  v.rat = (baseEmpresa * percRAT * fap).Dividir(kCemGerarDebitoGPSEmpresa, 2);
  v.terceiros = (baseEmpresa * percTerceiros).Dividir(kCemGerarDebitoGPSEmpresa, 2);
  v.deducao = deducao;
  return v;
}

std::vector<int> TiposGPSEmpresa(std::string_view texto) {
  std::vector<int> tipos;
  while (!texto.empty()) {
    const std::size_t fim = std::min(texto.find_first_of(";,"), texto.size());
    const int tipo = InteiroOuZero(texto.substr(0, fim));
    if (EhTipoGPSEmpresa(tipo) && std::find(tipos.begin(), tipos.end(), tipo) == tipos.end()) tipos.push_back(tipo);
    texto.remove_prefix(std::min(fim + 1, texto.size()));
  }
  return tipos;
}

TnRuvDPGerarDebitoGPSEmpresa::TnRuvDPGerarDebitoGPSEmpresa() = default;
TnRuvDPGerarDebitoGPSEmpresa::~TnRuvDPGerarDebitoGPSEmpresa() = default;

void TnRuvDPGerarDebitoGPSEmpresa::CriarParametros() {
  TnRuvDPGerarDebitoGPS::CriarParametros();
  struct TnItem {
    const char* alias;
    const char* caption;
  };
  // Texts: the callers hand over the panel's texts, empty when not given.
  const TnItem itens[] = {{kParamCodigoEstabGPS, "Filial"},
                          {kParamTipoGPS, "Tipo GPS"},
                          {kParamGPSRecebIndiv, "GPS Recebimento Individual"},
                          {kParamCodigoImpostoCompl, "Imposto Complementar"},
                          {kParamVariacaoImpostoCompl, "Variação Imposto Complementar"},
                          {kParamImpostoVenc, "Vencimento Imposto Complementar"},
                          {kParamCodigoPerCalculo, "Período de Cálculo"},
                          {kParamCompProdRural, "Comercialização Produção Rural"},
                          {kParamPodeArredondarValores, "Pode Arredondar Valores"},
                          {kParamCompensacaoGPS, "Compensação GPS"},
                          {kParamTipoInscr, "Tipo Inscrição"}};
  for (const TnItem& i : itens) Params().AddItem(i.alias, i.caption, {TnTipoCampo::String, 60});
  Params().ParamResultado(kParamTipoGPS).SetRequired(true);
}

std::string TnRuvDPGerarDebitoGPSEmpresa::GetChaveOrigemCtr() const { return PegarChaveOrigemGPS(kOrigemGPSEmpresa); }

void TnRuvDPGerarDebitoGPSEmpresa::AntesGeracao() {
  TnRuvDPGerarDebitoGPS::AntesGeracao();
  const auto inteiro = [&](const char* alias) { return InteiroOuZero(Param(alias).AsString()); };
  SetCodigoEstab(inteiro(kParamCodigoEstabGPS));
  tipos_ = TiposGPSEmpresa(TipoGPS());
  codigoPerCalculo_ = inteiro(kParamCodigoPerCalculo);
  codigoImpostoCompl_ = inteiro(kParamCodigoImpostoCompl);
  variacaoImpostoCompl_ = inteiro(kParamVariacaoImpostoCompl);
  // The complementary due date counts only for the complementary kinds.
  const bool complementar = std::any_of(tipos_.begin(), tipos_.end(), [](int t) { return t == 9 || t == 10; });
  const std::string venc(ApararEspacos(Param(kParamImpostoVenc).AsString()));
  impostoVenc_ = venc.empty() || !complementar ? TnData() : TnData::Ler(venc).value_or(TnData());
  if (complementar && !venc.empty() && impostoVenc_.EhZero())
    throw std::runtime_error("Data de vencimento inválida: " + venc);
  SetDataVencimentoCompl(impostoVenc_);
  unidades_.clear();
  curPago_.reset();
}

void TnRuvDPGerarDebitoGPSEmpresa::ValidarCTR() {
  const bool complementar = std::any_of(tipos_.begin(), tipos_.end(), [](int t) { return t == 9 || t == 10; });
  if (complementar && codigoPerCalculo_ <= 0) throw std::runtime_error(kMsgInformePeriodoComplementar);
}

std::string TnRuvDPGerarDebitoGPSEmpresa::TextoTipos() const {
  std::string lista;
  for (int t : tipos_) lista += (lista.empty() ? "" : ";") + std::to_string(t);
  return lista;
}

// Only the open debts of the run's kinds go (none without a kind); settled
// ones stay and are deducted.
std::string TnRuvDPGerarDebitoGPSEmpresa::FiltroExclusao() const {
  return tipos_.empty() ? std::string(" AND 1 = 0") : FiltroInclusion("TIPOGPS", TextoTipos());
}

std::vector<TnRuvDPGerarDebitoGPSEmpresa::TnUnidade> TnRuvDPGerarDebitoGPSEmpresa::CarregarUnidades(int tipoGPS) {
  if (tipoGPS == 2 && DataInicial().Mes() != 12) return {};
  if (tipoGPS == 4 || tipoGPS == 11) return {};
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros p{{"pCodigoEmpresa", CodigoEmpresa()}};
  if (tipoGPS == 1 || tipoGPS == 2 || tipoGPS == 3) {
    p.Adicionar("pDataInicial", DataInicial());
    p.Adicionar("pDataFinal", DataFinal());
  } else {
    p.Adicionar("pCodigoPerCalculo", codigoPerCalculo_);
  }
  if (CodigoEstab() > 0) p.Adicionar("pCodigoEstab", CodigoEstab());
  const std::string porEstab = CodigoEstab() > 0 ? " AND P.CODIGOESTAB = :pCodigoEstab" : "";
  auto ds = conexao.Abrir(tipoGPS == 3 ? kSQLUnidadesTerceiros + porEstab +
                                             " GROUP BY P.CODIGOESTAB, P.CLASSIFORGAN, P.CODIGOOUTEMP ORDER BY 1, 2, 3"
                                       : SQLUnidades(tipoGPS, CodigoEstab() > 0),
                          p);
  const int quebra = PegarQuebraGPS(conexao, CodigoEmpresa(), DataInicial());
  std::map<TChaveUnidade, TnUnidade> porChave;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnUnidade u;
    u.codigoEstab = ds->Fields(0).ComoInteger();
    const std::string classif = ds->Fields(1).EhNulo() ? "" : std::string(ApararEspacos(ds->Fields(1).ComoString()));
    const int outEmp = InteiroOuZeroCampo(ds->Fields(2));
    if (outEmp > 0 &&
        TemTabelaPropria(conexao, "SELECT CODIGOTABGPS FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
                         {{"E", CodigoEmpresa()}, {"O", outEmp}}))
      u.codigoOutEmp = outEmp;
    else if ((quebra == 2 || quebra == 3) && !classif.empty() &&
             TemTabelaPropria(conexao,
                              "SELECT CODIGOTABGPS FROM ORGANOGRAMA WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F AND "
                              "CLASSIFORGAN = :C",
                              {{"E", CodigoEmpresa()}, {"F", u.codigoEstab}, {"C", classif}}))
      u.classifOrgan = classif;
    TnUnidade& soma = porChave.try_emplace({u.codigoEstab, u.classifOrgan, u.codigoOutEmp}, u).first->second;
    soma.inss = soma.inss + DecimalOuZero(ds->Fields(3));
    soma.base = soma.base + DecimalOuZero(ds->Fields(4));
    if (tipoGPS == 3) {
      soma.rural = soma.rural + DecimalOuZero(ds->Fields(5));
      soma.senar = soma.senar + DecimalOuZero(ds->Fields(6));
    } else {
      soma.deducao = soma.deducao + DecimalOuZero(ds->Fields(5));
    }
  }
  std::vector<TnUnidade> unidades;
  for (auto& [chave, u] : porChave) unidades.push_back(u);
  return unidades;
}

void TnRuvDPGerarDebitoGPSEmpresa::CarregarDados() {
  for (int tipo : tipos_) unidades_[tipo] = CarregarUnidades(tipo);
}

void TnRuvDPGerarDebitoGPSEmpresa::GerarDebito() {
  for (int tipo : tipos_)
    for (const TnUnidade& u : unidades_[tipo]) GerarUnidade(tipo, u);
}

// The settled debts of the unit, period and kind by tax, with their shares.
void TnRuvDPGerarDebitoGPSEmpresa::CarregarPago(int tipoGPS, const TnUnidade& u) {
  curPago_ = Contexto().Conexao().Abrir(
      "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP, SUM(VALORDEBITO) VALORDEBITO, SUM(VALORREAL) VALORREAL, "
      "SUM(VALORSEGURADO) VALORSEGURADO, SUM(VALOREMPRESA) VALOREMPRESA, SUM(VALORTERCEIRO) VALORTERCEIRO, "
      "SUM(VALORDEDUCAO) VALORDEDUCAO, SUM(VALORCOMPENSACAOMOBRA) VALORCOMPENSACAOMOBRA, SUM(VALORCOMPENSACAO) "
      "VALORCOMPENSACAO, SUM(VALORSALCONTRIBFUNC) VALORSALCONTRIBFUNC, SUM(VALORSALCONTRIBTERC) VALORSALCONTRIBTERC, "
      "SUM(VALORSALCONTRIBDIR) VALORSALCONTRIBDIR FROM DEBITOGPS WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND "
      "DATALCTOCTR BETWEEN :DI AND :DF AND CHAVEORIGEM = :O AND TIPOGPS = :T AND COALESCE(CLASSIFORGAN, '') = :C AND "
      "COALESCE(CODIGOOUTEMP, 0) = :X AND SITUACAODEBITO <> 1 GROUP BY CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOOUTEMP",
      TnParametros{{"E", CodigoEmpresa()},
                   {"S", u.codigoEstab},
                   {"DI", DataInicial()},
                   {"DF", DataFinal()},
                   {"O", GetChaveOrigemCtr()},
                   {"T", tipoGPS},
                   {"C", u.classifOrgan},
                   {"X", u.codigoOutEmp}});
  // What was settled counts against the unit's debts: paid beyond them, the
  // excess becomes a compensation credit (GravarOutros).
  PagoDebito().Zerar();
  for (curPago_->First(); !curPago_->Eof(); curPago_->Next())
    PagoDebito().total = PagoDebito().total + DecimalOuZero(curPago_->FieldByName("VALORREAL"));
  curPago_->First();
}

// The compensation credits of the overpaid units (INSSCOMP, calculated).
void TnRuvDPGerarDebitoGPSEmpresa::GravarOutros() {
  TnRuvDPGerarDebitoGPS::GravarOutros();
  TnDMConexao& conexao = Contexto().Conexao();
  TnClientDataSet& c = cdsCompensacao();
  for (c.First(); !c.Eof(); c.Next()) {
    const auto texto = [&](const char* campo) -> TnValor {
      const TnField& f = c.FieldByName(campo);
      return f.EhNulo() ? TnValor() : TnValor(f.ComoString());
    };
    conexao.Executar(
        "INSERT INTO INSSCOMP (CODIGOEMPRESA, CODIGOINSSCOMP, TIPOORIGEMCOMP, CODIGOESTAB, CLASSIFORGAN, "
        "CODIGOOUTEMP, COMPET, COMPETCORRECAO, COMPETINISEFIP, COMPETFINSEFIP, VALORORIG, OBS, PERCCOMPENS, "
        "FORMACORRECAO, COMPENSREALIZ, ORIGEMDADO, CHAVEORIGEM) VALUES (:E, :K, :T, :S, :CL, :OE, :C, :CC, :CI, :CF, "
        ":V, :OBS, :P, :F, :R, 1, :O)",
        TnParametros{{"E", c.FieldByName("CodigoEmpresa").ComoInteger()},
                     {"K", PegarProximaSequence(conexao, "GENCODIGOINSSCOMP")},
                     {"T", c.FieldByName("TipoOrigemComp").ComoInteger()},
                     {"S", c.FieldByName("CodigoEstab").ComoInteger()},
                     {"CL", texto("ClassifOrgan")},
                     {"OE", c.FieldByName("CodigoOutEmp").EhNulo() ? TnValor()
                                                                   : TnValor(c.FieldByName("CodigoOutEmp").ComoInteger())},
                     {"C", c.FieldByName("Compet").ComoData()},
                     {"CC", c.FieldByName("CompetCorrecao").ComoData()},
                     {"CI", c.FieldByName("CompetIniSefip").ComoData()},
                     {"CF", c.FieldByName("CompetFimSefip").ComoData()},
                     {"V", c.FieldByName("ValorOrig").ComoDecimal()},
                     {"OBS", texto("OBS")},
                     {"P", c.FieldByName("PercCompens").ComoDecimal()},
                     {"F", c.FieldByName("FormaCorrecao").ComoInteger()},
                     {"R", c.FieldByName("CompensRealiz").ComoString()},
                     {"O", texto("ChaveOrigem")}});
  }
}

void TnRuvDPGerarDebitoGPSEmpresa::GerarUnidade(int tipoGPS, const TnUnidade& u) {
  TnDMConexao& conexao = Contexto().Conexao();
  const int tabela =
      PegarCodigoTabGPS(conexao, CodigoEmpresa(), u.codigoEstab, DataInicial(), u.codigoOutEmp, u.classifOrgan);
  TnDadosGPS gps;
  CarregarTabelaGPS(gps, CodigoEmpresa(), u.codigoEstab, tabela, DataInicial());

  const bool decimo = tipoGPS == 2;
  int imposto = decimo && gps.CodigoImposto13 > 0 ? gps.CodigoImposto13 : gps.CodigoImposto;
  int variacao = decimo && gps.CodigoImposto13 > 0 ? gps.VariacaoImposto13 : gps.VariacaoImposto;
  if ((tipoGPS == 9 || tipoGPS == 10) && codigoImpostoCompl_ > 0) {
    imposto = codigoImpostoCompl_;
    variacao = variacaoImpostoCompl_;
  }
  const int impostoTerc = decimo && gps.CodigoImpostoTerc13 > 0 ? gps.CodigoImpostoTerc13 : gps.CodigoImpostoTerc;
  const int variacaoTerc =
      decimo && gps.CodigoImpostoTerc13 > 0 ? gps.VariacaoImpostoTerc13 : gps.VariacaoImpostoTerc;
  const bool tercSeparado = impostoTerc > 0;

  TnValoresGPSEmpresa v;
  if (tipoGPS == 3) {  // self-employed pay (art. 22 III) and the rural purchase as the payments hold it
    v.segurado = u.inss;
    v.empresa = (u.base * gps.PercDirAuton).Dividir(kCemGerarDebitoGPSEmpresa, 2) + u.rural;
    v.terceiros = u.senar;
  } else {
    v = CalcularValoresGPSEmpresa(u.inss, u.base, u.deducao, gps.PercParteEmp, gps.PercParteSAT, gps.PercAcrescFAP,
                                  gps.PercParteTerc);
  }
  TnDadosDebitoGPS d;
  d.codigoEmpresa = CodigoEmpresa();
  d.codigoEstab = u.codigoEstab;
  d.tipoGPS = tipoGPS;
  d.codigoImposto = imposto;
  d.variacaoImposto = variacao;
  d.dataInicial = DataInicial();
  d.dataFinal = DataFinal();
  d.classifOrgan = u.classifOrgan;
  d.codigoOutEmp = u.codigoOutEmp;
  d.terceiros = gps.Terceiros;
  d.valorRemuneracao = u.base;
  d.valorSalContrib = u.base;
  d.valorSalContribFunc = u.base;
  d.valorSegurado = v.segurado;
  d.valorEmpresa = v.empresa + v.rat;
  d.valorDeducao = v.deducao;
  d.valorTerceiro = tercSeparado ? TnDecimal() : v.terceiros;
  d.valorContrib = v.segurado + d.valorEmpresa + d.valorTerceiro;
  d.valorReal = d.valorContrib - v.deducao;
  CarregarPago(tipoGPS, u);
  InserirDebito(d);
  if (tercSeparado && v.terceiros > TnDecimal()) {
    TnDadosDebitoGPS t = d;
    t.codigoImposto = impostoTerc;
    t.variacaoImposto = variacaoTerc;
    t.valorSegurado = t.valorEmpresa = t.valorDeducao = TnDecimal();
    t.valorTerceiro = t.valorContrib = t.valorReal = v.terceiros;
    InserirDebito(t);
  }
}

// The complementary kinds fall due on the date given; the 13th salary on the
// tax's day of December; the others on the tax's day of the next month.
TnData TnRuvDPGerarDebitoGPSEmpresa::VencimentoDebito(const TnDadosDebitoGPS& d) {
  if ((d.tipoGPS == 9 || d.tipoGPS == 10) && !impostoVenc_.EhZero()) return impostoVenc_;
  const int tabela = TnDMControleEstab::PegarValorInteiro(d.codigoEmpresa, d.codigoEstab, kConfigCodigoTabFeriado);
  const TnData fim = d.tipoGPS == 2 ? d.dataInicial.InicioDoMes().SomarDias(-1) : d.dataFinal;
  return CalcularDataVencimento(tabela, d.codigoImposto, d.variacaoImposto, fim);
}

void TnRuvDPGerarDebitoGPSEmpresa::ValidarEmpresa(int codigoEmpresa, int codigoEstab, TnData dataInicial,
                                                  TnData dataFinal, const std::string& filtroEstab,
                                                  const std::string& tiposGPS) {
  TnDMConexao& conexao = Contexto().Conexao();
  const TnParametros empresa{{"E", codigoEmpresa}};
  if (conexao.Abrir("SELECT CODIGOEMPRESA FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E", empresa, 1)->IsEmpty())
    throw std::runtime_error(kMsgEmpresaSemConfiguracao + std::to_string(codigoEmpresa));
  const std::string filtro = FilterInterval("CODIGOESTAB", ApararEspacos(filtroEstab));
  TnParametros p{{"E", codigoEmpresa}, {"D", dataInicial}};
  std::string porEstab;
  if (codigoEstab > 0) {
    porEstab = " AND CODIGOESTAB = :S";
    p.Adicionar("S", codigoEstab);
  }
  auto estabs = conexao.Abrir("SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND (DATAENCERATIV IS NULL OR "
                              "DATAENCERATIV >= :D)" +
                                  porEstab + filtro + " ORDER BY CODIGOESTAB",
                              p);
  for (estabs->First(); !estabs->Eof(); estabs->Next()) {
    const int estab = estabs->Fields(0).ComoInteger();
    const int tabela = PegarCodigoTabGPS(conexao, codigoEmpresa, estab, dataInicial, 0, "");
    TnDadosGPS gps;
    CarregarTabelaGPS(gps, codigoEmpresa, estab, tabela, dataInicial);
  }
  std::string lista;
  for (int t : TiposGPSEmpresa(tiposGPS)) lista += (lista.empty() ? "" : ";") + std::to_string(t);
  TnParametros q{{"E", codigoEmpresa}, {"D", dataFinal}, {"O", GetChaveOrigemCtr()}};
  if (codigoEstab > 0) q.Adicionar("S", codigoEstab);
  if (!conexao
           .Abrir("SELECT CHAVEDEBITOGPS FROM DEBITOGPS WHERE CODIGOEMPRESA = :E AND DATALCTOCTR > :D AND "
                  "CHAVEORIGEM = :O" +
                      porEstab + filtro + FiltroInclusion("TIPOGPS", lista),
                  q, 1)
           ->IsEmpty())
    throw std::runtime_error(kMsgCalculosSuperiores + dataFinal.ParaTextoBR());
}

// ---------------------------------------------------------------------------
// After a clearing: the balances of the credits whose offsets it released.

void TnRuvDPGerarDebitoGPSEmpresa::IniciarRecalculoCompensacao() { compensacoesLiberadas_.clear(); }

void TnRuvDPGerarDebitoGPSEmpresa::RecalcularCompensacaoDetalhe(int /*tipoGPS*/, int codigoEmpresa,
                                                                int codigoINSSComp, int /*codigoEstab*/,
                                                                int /*codigoOutEmp*/,
                                                                const std::string& /*classifOrgan*/,
                                                                TnData /*dataInicial*/, TnClientDataSet& compensacoes,
                                                                int /*parte5*/, int /*parte6*/,
                                                                TnDecimal /*valorComp*/) {
  std::optional<TnDecimal> original;
  for (compensacoes.First(); !compensacoes.Eof() && !original; compensacoes.Next())
    if (compensacoes.FieldByName("icCodigoEmpresa").ComoInteger() == codigoEmpresa &&
        compensacoes.FieldByName("icCodigoINSSComp").ComoInt64() == codigoINSSComp)
      original = DecimalOuZero(compensacoes.FieldByName("icValorOrig"));
  if (!original) {
    auto ds = Contexto().Conexao().Abrir(
        "SELECT VALORORIG FROM INSSCOMP WHERE CODIGOEMPRESA = :E AND CODIGOINSSCOMP = :C",
        TnParametros{{"E", codigoEmpresa}, {"C", codigoINSSComp}}, 1);
    if (ds->IsEmpty()) return;  // the credit itself is gone: nothing to balance
    original = DecimalOuZero(ds->Fields(0));
  }
  compensacoesLiberadas_[{codigoEmpresa, codigoINSSComp}] = *original;
}

// The offsets left of each credit, in competence order, carry its balance
// after them; a credit with a balance left is open again.
void TnRuvDPGerarDebitoGPSEmpresa::ConcluirRecalculoCompensacao() {
  TnDMConexao& conexao = Contexto().Conexao();
  for (const auto& [chave, original] : compensacoesLiberadas_) {
    const auto [empresa, codigo] = chave;
    struct TnDet {
      int ordem, tipo;
      TnData compet;
      TnDecimal valor;
    };
    std::vector<TnDet> detalhes;
    {
      auto ds = conexao.Abrir(
          "SELECT ORDEM, TIPOGPS, COMPETCOMP, VALORCOMP FROM INSSCOMPDET WHERE CODIGOEMPRESA = :E AND CODIGOINSSCOMP "
          "= :C ORDER BY COMPETCOMP, ORDEM, TIPOGPS",
          TnParametros{{"E", empresa}, {"C", codigo}});
      for (ds->First(); !ds->Eof(); ds->Next())
        detalhes.push_back({ds->Fields(0).ComoInteger(), ds->Fields(1).ComoInteger(), ds->Fields(2).ComoData(),
                            DecimalOuZero(ds->Fields(3))});
    }
    TnDecimal saldo = original;
    for (const TnDet& det : detalhes) {
      saldo = saldo - det.valor;
      conexao.Executar(
          "UPDATE INSSCOMPDET SET SALDOCORRIG = :V, SALDOCOMPCORRIG = :V, VALORTOTAL = :V WHERE CODIGOEMPRESA = :E "
          "AND CODIGOINSSCOMP = :C AND COMPETCOMP = :P AND ORDEM = :O AND TIPOGPS = :T",
          TnParametros{{"V", saldo}, {"E", empresa}, {"C", codigo}, {"P", det.compet}, {"O", det.ordem},
                       {"T", det.tipo}});
    }
    conexao.Executar(
        "UPDATE INSSCOMP SET COMPENSREALIZ = :R WHERE CODIGOEMPRESA = :E AND CODIGOINSSCOMP = :C AND COMPENSREALIZ "
        "IN ('0', '1')",
        TnParametros{{"R", std::string(saldo > TnDecimal() ? "0" : "1")}, {"E", empresa}, {"C", codigo}});
  }
  compensacoesLiberadas_.clear();
}

}  // namespace corvane

namespace nRuvDPGerarDebitoGPSEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGerarDebitoGPSEmpresa>(
                                           corvane::kFatosGerarDebitoGPSEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoGPSEmpresa_U
