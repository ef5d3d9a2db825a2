#include "nRuvDPGerarDebitoGPS_U.h"

#include <charconv>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nTextoColuna_U.h"
#include "platform/payroll/debts/nDMControleEstab_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

const TnDefTipo kInteiro{TnTipoCampo::Integer};
const TnDefTipo kValor{TnTipoCampo::FMTBCD, 0, 18, 2};

}  // namespace

bool EhTipoGPSEmpresa(int tipoGPS) {
  switch (tipoGPS) {
    case 1: case 2: case 3: case 4: case 9: case 10: case 11:
      return true;
    default:
      return false;
  }
}

bool EhMesFimTrimestre(TnData data) { return data.Mes() % 3 == 0; }

std::string CortarCaracteres(std::string_view texto, std::size_t n) { return CortarCaracteresUTF8(texto, n); }

int InteiroOuZero(std::string_view texto) {
  texto = ApararEspacos(texto);
  int valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size() ? valor : 0;
}

TnRuvDPGerarDebitoGPS::TnRuvDPGerarDebitoGPS() : cdsCompensacao_(std::make_unique<TnClientDataSet>()) {
  SetControlarPagoDebito(true);
  TnClientDataSet& c = *cdsCompensacao_;
  for (const char* n : {"CodigoEmpresa", "CodigoINSSComp", "TipoOrigemComp", "CodigoEstab"}) c.AdicionarCampo(n, kInteiro);
  c.AdicionarCampo("ClassifOrgan", {TnTipoCampo::String, 20});
  c.AdicionarCampo("CodigoOutEmp", kInteiro);
  c.AdicionarCampo("NotaFiscal", {TnTipoCampo::LargeInt});
  c.AdicionarCampo("Serie", {TnTipoCampo::String, 5});
  c.AdicionarCampo("Datarcto", {TnTipoCampo::Date});
  c.AdicionarCampo("ChavelctoFisSai", {TnTipoCampo::LargeInt});
  for (const char* n : {"Compet", "CompetCorrecao"}) c.AdicionarCampo(n, {TnTipoCampo::Date});
  c.AdicionarCampo("ValorOrig", kValor);
  c.AdicionarCampo("OBS", {TnTipoCampo::String, 50});
  for (const char* n : {"CompetIniSefip", "CompetFimSefip"}) c.AdicionarCampo(n, {TnTipoCampo::Date});
  c.AdicionarCampo("PercCompens", {TnTipoCampo::FMTBCD, 0, 5, 2});
  c.AdicionarCampo("FormaCorrecao", kInteiro);
  c.AdicionarCampo("CompensRealiz", {TnTipoCampo::String, 1});
  c.AdicionarCampo("CodigoTabctbComp", kInteiro);
  c.AdicionarCampo("ChaveOrigem", {TnTipoCampo::String, 50});
  c.AdicionarCampo("OrigemDado", kInteiro);
  c.CreateDataSet();
}

TnRuvDPGerarDebitoGPS::~TnRuvDPGerarDebitoGPS() = default;

void TnRuvDPGerarDebitoGPS::CriarCamposDebito(TnClientDataSet& d) {
  TnRuvDPGerarDebito::CriarCamposDebito(d);
  for (const char* n : {"CODIGOFUNCCONTR", "CODIGOTERC", "TIPOGPS", "CODIGOOUTEMP", "TERCEIROS", "CODIGOTABCTBCTR",
                        "ORIGEMDADO"})
    d.AdicionarCampo(n, kInteiro);
  d.AdicionarCampo("CLASSIFORGAN", {TnTipoCampo::String, 20});
  for (const char* n : {"VALORSEGURADO", "VALOREMPRESA", "VALORTERCEIRO", "VALORDEDUCAO", "VALORCOMPENSACAOMOBRA",
                        "VALORCOMPENSACAO", "VALORSALCONTRIBFUNC", "VALORSALCONTRIBDIR", "VALORSALCONTRIBTERC",
                        "VALORREMUNERACAO", "VALORSALCONTRIB", "VALORCONTRIB", "PREVVALORMULTA", "PREVVALORJUROS",
                        "ISENCAOFILANTROPICA", "VALORINSSCONVENIO"})
    d.AdicionarCampo(n, kValor);
  d.AdicionarCampo("OBSERVDEBITO", {TnTipoCampo::String, 50});
}

void TnRuvDPGerarDebitoGPS::CriarCamposCreditoIndev(TnClientDataSet& c) {
  TnRuvDPGerarDebito::CriarCamposCreditoIndev(c);
  for (const char* n : {"CODIGOFUNCCONTR", "CODIGOTERC"}) c.AdicionarCampo(n, kInteiro);
}

void TnRuvDPGerarDebitoGPS::Executar() {
  TnRuvDPGerarDebito::Executar();
  if (!cdsCompensacao_->IsEmpty())
    MsgTree(TnTipoMensagem::Titulo,
            kMsgCompensacaoGerada + DataInicial().ParaTextoBR() + " - " + DataFinal().ParaTextoBR(), EmpItem());
}

void TnRuvDPGerarDebitoGPS::AntesGeracao() {
  TnRuvDPGerarDebito::AntesGeracao();
  auto inteiro = [&](const char* alias, int& destino) {
    if (Params().TemParam(alias)) destino = InteiroOuZero(Param(alias).AsString());
  };
  inteiro(kParamCodigoTerc, codigoTerc_);
  inteiro(kParamCodigoFuncContr, codigoFuncContr_);
  if (Params().TemParam(kParamTipoGPS)) tipoGPS_ = std::string(ApararEspacos(Param(kParamTipoGPS).AsString()));
  pago_.Zerar();
  cdsCompensacao_->EmptyDataSet();
}

int TnRuvDPGerarDebitoGPS::PeriodoApuracao(int codigoImposto, int variacaoImposto) {
  auto ds = Contexto().Conexao().Abrir(
      " select PERIODOAPURACAO from IMPOSTO where CODIGOIMPOSTO = :pCodigoImposto and VARIACAOIMPOSTO = "
      ":pVariacaoImposto ",
      TnParametros{{"pCodigoImposto", codigoImposto}, {"pVariacaoImposto", variacaoImposto}});
  if (ds->IsEmpty() || ds->Fields(0).EhNulo())
    throw std::runtime_error(kMsgPeriodoApuracao + std::to_string(codigoImposto) + " - Variação: " +
                             std::to_string(variacaoImposto));
  return ds->Fields(0).ComoInteger();
}

// Computed once per holiday table, start date and tax while they repeat.
TnData TnRuvDPGerarDebitoGPS::DataVencimento(const TnDadosDebitoGPS& d) {
  const int tabela = d.codigoEmpresa > 0
                         ? TnDMControleEstab::PegarValorInteiro(d.codigoEmpresa, d.codigoEstab, kConfigCodigoTabFeriado)
                         : 0;
  const bool complementar = tipoGPS_.find('9') != std::string::npos;
  if (cacheVencimento_.EhZero() || tabela != cacheTabFeriado_ || d.dataInicial != cacheDataInicial_ ||
      d.codigoImposto != cacheCodigoImposto_ || d.variacaoImposto != cacheVariacaoImposto_) {
    cacheVencimento_ = complementar ? dataVencimentoCompl_
                                    : CalcularDataVencimento(tabela, d.codigoImposto, d.variacaoImposto, d.dataFinal);
    cacheTabFeriado_ = tabela;
    cacheDataInicial_ = d.dataInicial;
    cacheCodigoImposto_ = d.codigoImposto;
    cacheVariacaoImposto_ = d.variacaoImposto;
  }
  if (complementar) return cacheVencimento_;
  return VerificarDataVencimento(cacheVencimento_, d.dataFinal, d.codigoImposto, d.variacaoImposto, cacheTabFeriado_,
                                 false);
}

// The settled row of the tax: true when it covers the debt whole.
bool TnRuvDPGerarDebitoGPS::DescontarPagoPorImposto(TnDadosDebitoGPS& d, TnDecimal& liquido) {
  TnClientDataSet& p = *PagoDebitoPorImposto();
  for (p.First(); !p.Eof(); p.Next()) {
    const TnField& outra = p.FieldByName("CODIGOOUTEMP");
    if (p.FieldByName("CODIGOIMPOSTO").ComoInteger() != d.codigoImposto ||
        p.FieldByName("VARIACAOIMPOSTO").ComoInteger() != d.variacaoImposto ||
        (outra.EhNulo() ? 0 : outra.ComoInteger()) != (d.codigoOutEmp > 0 ? d.codigoOutEmp : 0))
      continue;
    struct Par {
      const char* coluna;
      TnDecimal* pago;
      TnDecimal* debito;
    };
    const Par pares[] = {{"VALORSEGURADO", &pago_.segurado, &d.valorSegurado},
                         {"VALOREMPRESA", &pago_.empresa, &d.valorEmpresa},
                         {"VALORTERCEIRO", &pago_.terceiro, &d.valorTerceiro},
                         {"VALORDEDUCAO", &pago_.deducao, &d.valorDeducao},
                         {"VALORCOMPENSACAOMOBRA", &pago_.compensacaoMObra, &d.valorCompensacaoMObra},
                         {"VALORCOMPENSACAO", &pago_.compensacao, &d.valorCompensacao},
                         {"VALORSALCONTRIBFUNC", &pago_.salContribFunc, &d.valorSalContribFunc},
                         {"VALORSALCONTRIBTERC", &pago_.salContribTerc, &d.valorSalContribTerc},
                         {"VALORSALCONTRIBDIR", &pago_.salContribDir, &d.valorSalContribDir}};
    const TnDecimal real = DecimalOuZero(p.FieldByName("VALORREAL"));
    pago_.total = pago_.total - real;
    for (const Par& par : pares) *par.pago = *par.pago - DecimalOuZero(p.FieldByName(par.coluna));
    const bool cobre = d.valorReal == real;
    if (!cobre) {
      d.valorReal = d.valorReal - real;
      for (const Par& par : pares) *par.debito = *par.debito - DecimalOuZero(p.FieldByName(par.coluna));
      liquido = liquido - DecimalOuZero(p.FieldByName("VALORDEBITO"));
    }
    p.Edit();
    p.FieldByName("VALORDEBITO").DefinirValor(TnDecimal());
    p.FieldByName("VALORREAL").DefinirValor(TnDecimal());
    for (const Par& par : pares) p.FieldByName(par.coluna).DefinirValor(TnDecimal());
    p.Post();
    return cobre;
  }
  return false;
}

void TnRuvDPGerarDebitoGPS::DescontarPagoTotal(TnDadosDebitoGPS& d, TnDecimal& liquido, bool& encerra) {
  const bool empresa = EhTipoGPSEmpresa(d.tipoGPS);
  d.valorReal = d.valorReal - pago_.total;
  d.valorSegurado = d.valorSegurado - pago_.segurado;
  d.valorEmpresa = d.valorEmpresa - pago_.empresa;
  d.valorTerceiro = d.valorTerceiro - pago_.terceiro;
  d.valorDeducao = d.valorDeducao - pago_.deducao;
  d.valorCompensacaoMObra = d.valorCompensacaoMObra - pago_.compensacaoMObra;
  d.valorCompensacao = d.valorCompensacao - pago_.compensacao;
  d.valorSalContribFunc = d.valorSalContribFunc - pago_.salContribFunc;
  d.valorSalContribTerc = d.valorSalContribTerc - pago_.salContribTerc;
  d.valorSalContribDir = d.valorSalContribDir - pago_.salContribDir;
  encerra = liquido == pago_.total && pago_.total > TnDecimal();
  if (!encerra) liquido = liquido - pago_.total;
  if (empresa) pago_.Zerar();
}

void TnRuvDPGerarDebitoGPS::InserirDebito(TnDadosDebitoGPS d) {
  const TnData vencimento = VencimentoDebito(d);
  const bool empresa = EhTipoGPSEmpresa(d.tipoGPS);
  const TnDecimal indevido =
      empresa ? TnDecimal()
              : PegarValorIndevido(d.codigoEmpresa, d.codigoEstab, d.codigoFuncContr, d.codigoTerc, d.codigoImposto,
                                   d.variacaoImposto, d.dataInicial);
  TnDecimal liquido = d.valorReal - indevido;
  const int periodo = PeriodoApuracao(d.codigoImposto, d.variacaoImposto);
  const TnDecimal pagoAntes = pago_.total;
  if (PagoDebitoPorImposto()) {
    if (DescontarPagoPorImposto(d, liquido)) return;
  } else {
    bool encerra = false;
    DescontarPagoTotal(d, liquido, encerra);
    if (encerra) return;
  }
  if (liquido < PegarValorMinimoRecolhimento() || (periodo == kPeriodoTrimestral && !EhMesFimTrimestre(DataInicial())))
    d.formaDebito = 1;
  if (liquido < TnDecimal() && pagoAntes > TnDecimal()) {
    if (empresa)
      StageCompensacao(d, liquido);
    else
      StageCreditoIndev(d, liquido);
    return;
  }
  if (d.valorReal < TnDecimal()) d.valorReal = TnDecimal();
  if (liquido < TnDecimal()) liquido = TnDecimal();
  if (!empresa && liquido.EhZero()) return;
  StageDebitoGPS(d, indevido, liquido, vencimento);
}

void TnRuvDPGerarDebitoGPS::StageCompensacao(const TnDadosDebitoGPS& d, const TnDecimal& liquido) {
  const bool registrada = !Contexto()
                               .Conexao()
                               .Abrir("SELECT CODIGOINSSCOMP FROM INSSCOMP WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = "
                                      ":S AND COMPET = :C",
                                      TnParametros{{"E", d.codigoEmpresa}, {"S", d.codigoEstab}, {"C", d.dataInicial}},
                                      1)
                               ->IsEmpty();
  if (registrada) return;
  TnClientDataSet& c = *cdsCompensacao_;
  c.Append();
  c.FieldByName("CodigoEmpresa").DefinirValor(d.codigoEmpresa);
  c.FieldByName("CodigoEstab").DefinirValor(d.codigoEstab);
  if (!ApararEspacos(d.classifOrgan).empty()) c.FieldByName("ClassifOrgan").DefinirValor(d.classifOrgan);
  if (d.codigoOutEmp > 0) c.FieldByName("CodigoOutEmp").DefinirValor(d.codigoOutEmp);
  c.FieldByName("TipoOrigemComp").DefinirValor(1);
  for (const char* n : {"Compet", "CompetCorrecao", "CompetIniSefip", "CompetFimSefip"})
    c.FieldByName(n).DefinirValor(d.dataInicial);
  c.FieldByName("ValorOrig").DefinirValor(-liquido);
  c.FieldByName("OBS").DefinirValor("Valor pago a maior " + d.dataInicial.ParaTextoBR());
  c.FieldByName("PercCompens").DefinirValor(TnDecimal(100));
  c.FieldByName("FormaCorrecao").DefinirValor(2);
  c.FieldByName("CompensRealiz").DefinirValor(std::string("0"));
  c.FieldByName("ChaveOrigem")
      .DefinirValor(std::to_string(d.codigoEmpresa) + "|" + std::to_string(d.codigoEstab) + "|" +
                    d.dataInicial.ParaTextoBR() + "|" + std::to_string(d.tipoGPS));
  c.Post();
}

TnDecimal TnRuvDPGerarDebitoGPS::CreditoRegistrado(const TnDadosDebitoGPS& d) {
  auto ds = Contexto().Conexao().Abrir(
      "SELECT SUM(VALORCREDITO) FROM CREDITOINDEVGPS WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND DATALCTOCTR = "
      ":D AND CODIGOIMPOSTO = :I AND VARIACAOIMPOSTO = :V AND CHAVEORIGEM = :O",
      TnParametros{{"E", d.codigoEmpresa},
                   {"S", d.codigoEstab},
                   {"D", d.dataInicial},
                   {"I", d.codigoImposto},
                   {"V", d.variacaoImposto},
                   {"O", GetChaveOrigemCtr()}});
  return ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
}

void TnRuvDPGerarDebitoGPS::StageCreditoIndev(const TnDadosDebitoGPS& d, const TnDecimal& liquido) {
  const TnDecimal credito = (-liquido - CreditoRegistrado(d)).Arredondar(2);
  if (credito.EhZero()) return;
  TnClientDataSet& c = cdsCreditoIndev();
  c.Append();
  c.FieldByName("CODIGOEMPRESA").DefinirValor(d.codigoEmpresa);
  c.FieldByName("CODIGOESTAB").DefinirValor(d.codigoEstab);
  c.FieldByName("CODIGOFUNCCONTR").DefinirValor(d.codigoFuncContr);
  c.FieldByName("CODIGOTERC").DefinirValor(d.codigoTerc);
  c.FieldByName("DATALCTOCTR").DefinirValor(d.dataInicial);
  c.FieldByName("DATAFINAL").DefinirValor(d.dataFinal);
  c.FieldByName("CODIGOIMPOSTO").DefinirValor(d.codigoImposto);
  c.FieldByName("VARIACAOIMPOSTO").DefinirValor(d.variacaoImposto);
  c.FieldByName("VALORCREDITO").DefinirValor(credito);
  c.FieldByName("CHAVEORIGEM").DefinirValor(GetChaveOrigemCtr());
  c.Post();
}

void TnRuvDPGerarDebitoGPS::StageDebitoGPS(const TnDadosDebitoGPS& d, const TnDecimal& indevido,
                                           const TnDecimal& liquido, TnData vencimento) {
  TnClientDataSet& r = cdsDebito();
  r.Append();
  auto inteiro = [&](const char* n, int v) { r.FieldByName(n).DefinirValor(v); };
  auto valor = [&](const char* n, const TnDecimal& v) { r.FieldByName(n).DefinirValor(v); };
  inteiro("CODIGOEMPRESA", d.codigoEmpresa);
  inteiro("CODIGOESTAB", d.codigoEstab);
  inteiro("CODIGOFUNCCONTR", d.codigoFuncContr);
  inteiro("CODIGOTERC", d.codigoTerc);
  inteiro("TIPOGPS", d.tipoGPS);
  inteiro("CODIGOIMPOSTO", d.codigoImposto);
  inteiro("VARIACAOIMPOSTO", d.variacaoImposto);
  r.FieldByName("DATALCTOCTR").DefinirValor(d.dataInicial);
  r.FieldByName("DATAFINAL").DefinirValor(d.dataFinal);
  r.FieldByName("CLASSIFORGAN").DefinirValor(CortarCaracteres(d.classifOrgan, 20));
  inteiro("CODIGOOUTEMP", d.codigoOutEmp);
  valor("VALORSEGURADO", d.valorSegurado);
  valor("VALOREMPRESA", d.valorEmpresa);
  inteiro("TERCEIROS", d.terceiros);
  valor("VALORTERCEIRO", d.valorTerceiro);
  valor("VALORDEDUCAO", d.valorDeducao);
  valor("VALORCOMPENSACAOMOBRA", d.valorCompensacaoMObra);
  valor("VALORCOMPENSACAO", d.valorCompensacao);
  valor("VALORSALCONTRIBFUNC", d.valorSalContribFunc);
  valor("VALORSALCONTRIBDIR", d.valorSalContribDir);
  valor("VALORSALCONTRIBTERC", d.valorSalContribTerc);
  valor("VALORREMUNERACAO", d.valorRemuneracao);
  valor("VALORSALCONTRIB", d.valorSalContrib);
  valor("VALORCONTRIB", d.valorContrib);
  valor("VALORREAL", d.valorReal);
  valor("VALORINDEVIDO", indevido);
  valor("VALORDEBITO", liquido);
  r.FieldByName("DATAVENCIMENTO").DefinirValor(vencimento);
  r.FieldByName("OBSERVDEBITO").DefinirValor(CortarCaracteres(d.observacao, 50));
  inteiro("FORMADEBITO", d.formaDebito);
  inteiro("SITUACAODEBITO", 1);
  inteiro("CODIGOTABCTBCTR", d.codigoTabCtb);
  r.FieldByName("CHAVEORIGEM").DefinirValor(GetChaveOrigemCtr());
  inteiro("CODIGOUSUARIO", Contexto().CodigoUsuario());
  r.FieldByName("DATAHORADEBITO").DefinirValor(TnDataHora::Agora());
  valor("PREVVALORMULTA", TnDecimal());
  valor("PREVVALORJUROS", TnDecimal());
  inteiro("ORIGEMDADO", 1);
  valor("ISENCAOFILANTROPICA", d.isencaoFilantropica);
  valor("VALORINSSCONVENIO", d.valorINSSConvenio);
  r.FieldByName("ABSORVE").DefinirValor(d.formaDebito == 2);
  r.Post();
}

void TnRuvDPGerarDebitoGPS::GravarDebito() {
  TnRuvDPGerarDebito::GravarDebito();
  TnClientDataSet& r = cdsDebito();
  for (int linha = 1; linha <= r.RecordCount(); ++linha) {
    r.SetRecNo(linha);
    if (DecimalOuZero(r.FieldByName("VALORINDEVIDO")) > TnDecimal()) AtualizarCreditoIndev();
  }
}

}  // namespace corvane
