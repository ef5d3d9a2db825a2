#include "nRuvDPGerarDebitoGPSContribuinte_U.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

const TnDecimal kCem(100);

}  // namespace

TnDecimal AplicarAliquota(const TnDecimal& base, const TnDecimal& aliquota) {
  return (base * aliquota).Dividir(kCem, 2);
}

TnDecimal DeducaoContribuicaoEmpresa(const TnDecimal& base, const TnDecimal& aliquota) {
  return (base * aliquota * TnDecimal::DeTexto("0.45")).Dividir(kCem, 2);
}

TnRuvDPGerarDebitoGPSContribuinte::TnRuvDPGerarDebitoGPSContribuinte()
    : cdsTotal_(std::make_unique<TnClientDataSet>()) {
  const TnDefTipo inteiro{TnTipoCampo::Integer}, data{TnTipoCampo::Date}, valor{TnTipoCampo::FMTBCD, 0, 18, 2};
  TnClientDataSet& t = *cdsTotal_;
  for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "CodigoTerc"}) t.AdicionarCampo(c, inteiro);
  for (const char* c : {"DataInicial", "DataFinal"}) t.AdicionarCampo(c, data);
  for (const char* c : {"CodigoImposto", "VariacaoImposto", "TipoGPS"}) t.AdicionarCampo(c, inteiro);
  for (const char* c : {"ValorRemuneracao", "ValorSalContrib", "ValorDeducao", "ValorContrib", "ValorReal"})
    t.AdicionarCampo(c, valor);
  t.AdicionarCampo("FormaDebito", inteiro);
  t.AdicionarCampo("ObservTerc", {TnTipoCampo::String, 50});
  t.CreateDataSet();
}

TnRuvDPGerarDebitoGPSContribuinte::~TnRuvDPGerarDebitoGPSContribuinte() = default;

void TnRuvDPGerarDebitoGPSContribuinte::CriarParametros() {
  TnRuvDPGerarDebitoGPS::CriarParametros();
  Params()
      .AddItem(kParamTipoGPS, "Tipo GPS", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Folha Normal=1;13º Salário=2")
      .SetHint("Tipo GPS")
      .SetRequired(true);
}

void TnRuvDPGerarDebitoGPSContribuinte::Executar() {
  TnRuvDPGerarDebitoGPS::Executar();
  AtualizarDM(ClasseTelaDebitos(), CodigoEmpresa());
}

void TnRuvDPGerarDebitoGPSContribuinte::AntesGeracao() {
  TnRuvDPGerarDebitoGPS::AntesGeracao();
  cdsTotal_->EmptyDataSet();
  creditosTomados_.clear();
}

// The panel's own choices (1 normal pay, 2 13th salary) and the front end's
// kinds (5, 6 or 7, 8) read alike.
std::vector<int> TnRuvDPGerarDebitoGPSContribuinte::TiposGPS() const {
  std::vector<int> tipos;
  std::string_view resto = TipoGPS();
  while (!resto.empty()) {
    const std::size_t fim = std::min(resto.find(';'), resto.size());
    int tipo = InteiroOuZero(resto.substr(0, fim));
    if (tipo == 1 || tipo == 2) tipo += TipoGPSNormal() - 1;
    if ((tipo == TipoGPSNormal() || tipo == TipoGPSNormal() + 1) &&
        std::find(tipos.begin(), tipos.end(), tipo) == tipos.end())
      tipos.push_back(tipo);
    resto.remove_prefix(std::min(fim + 1, resto.size()));
  }
  return tipos;
}

// " and TIPOGPS IN (...)" of the run's kinds.
std::string TnRuvDPGerarDebitoGPSContribuinte::FiltroTipos() const {
  std::string lista;
  for (int t : TiposGPS()) lista += (lista.empty() ? "" : ";") + std::to_string(t);
  return FiltroInclusion("TIPOGPS", lista);
}

TnParametros TnRuvDPGerarDebitoGPSContribuinte::ParametrosSujeito() const {
  return TnParametros{
      {"pCodigoEmpresa", CodigoEmpresa()}, {"pCodigoFuncContr", CodigoFuncContr()}, {"pCodigoTerc", CodigoTerc()}};
}

void TnRuvDPGerarDebitoGPSContribuinte::ValidarPosteriores(const TnParametros& sujeito, TnData dataFinal) {
  TnParametros p = sujeito;
  p.Adicionar("pData", dataFinal);
  if (!Contexto()
           .Conexao()
           .Abrir("SELECT CHAVEDEBITOGPS FROM DEBITOGPS WHERE " + CondicaoSujeito() + " AND DATALCTOCTR > :pData", p, 1)
           ->IsEmpty())
    throw std::runtime_error(kMsgCalculosSuperiores + dataFinal.ParaTextoBR());
}

// The subject's open debts of the run's kinds: what each absorbed is released
// and the credits it took are freed, then it is deleted.
void TnRuvDPGerarDebitoGPSContribuinte::ExcluirDebito() {
  if (TiposGPS().empty()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pDataInicial", DataInicial());
  p.Adicionar("pDataFinal", DataFinal());
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  auto abertos = conexao.Abrir(
      "SELECT CHAVEDEBITOGPS, CHAVEACUM, VALORINDEVIDO FROM DEBITOGPS WHERE SITUACAODEBITO = 1 AND " +
          CondicaoSujeito() + " AND DATALCTOCTR BETWEEN :pDataInicial AND :pDataFinal AND CHAVEORIGEM = :pChaveOrigem" +
          FiltroTipos(),
      p);
  for (abertos->First(); !abertos->Eof(); abertos->Next()) {
    const std::int64_t chave = abertos->Fields(0).ComoInt64();
    if (abertos->Fields(1).EhNulo()) {
      TnParametros q = ParametrosSujeito();
      q.Adicionar("pChaveAcum", ChaveAcumDe(chave));
      q.Adicionar("pDataLctoCtr", DataInicial());
      conexao.Executar("UPDATE DEBITOGPS SET CHAVEACUM = NULL WHERE " + CondicaoSujeito() +
                           " AND CHAVEACUM = :pChaveAcum AND DATALCTOCTR < :pDataLctoCtr",
                       q);
    }
    if (DecimalOuZero(abertos->Fields(2)) > TnDecimal()) AtualizarChaveDebitoGPS(chave);
    conexao.Executar("DELETE FROM DEBITOGPS WHERE CHAVEDEBITOGPS = :K", TnParametros{{"K", chave}});
  }
}

void TnRuvDPGerarDebitoGPSContribuinte::LimparCreditoIndev() {
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pDataLctoCtr", DataInicial());
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  Contexto().Conexao().Executar(
      "DELETE FROM CREDITOINDEVGPS C WHERE " + CondicaoSujeito("C") +
          " AND C.DATALCTOCTR = :pDataLctoCtr AND C.CHAVEORIGEM = :pChaveOrigem AND NOT EXISTS (SELECT 1 FROM "
          "DEBITOGPS D WHERE D.CHAVEDEBITOGPS = C.CHAVEDEBITOGPS AND D.SITUACAODEBITO <> 1)",
      p);
}

// What the subject already settled of the period and kinds.
void TnRuvDPGerarDebitoGPSContribuinte::CarregarPagoDebito() {
  PagoDebito().Zerar();
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pDataInicial", DataInicial());
  p.Adicionar("pDataFinal", DataFinal());
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  auto ds = Contexto().Conexao().Abrir(
      "SELECT SUM(COALESCE(VALORDEBITO, 0) + COALESCE(VALORINDEVIDO, 0)) FROM DEBITOGPS WHERE " + CondicaoSujeito() +
          " AND DATALCTOCTR BETWEEN :pDataInicial AND :pDataFinal AND CHAVEORIGEM = :pChaveOrigem AND "
          "SITUACAODEBITO <> 1 AND FORMADEBITO IN (0, 1)" +
          FiltroTipos(),
      p);
  if (!ds->IsEmpty()) PagoDebito().total = DecimalOuZero(ds->Fields(0));
}

void TnRuvDPGerarDebitoGPSContribuinte::CarregarPgtoGPS() {
  curImposto_ = Contexto().Conexao().Abrir(
      " select CODIGOIMPOSTO ,VARIACAOIMPOSTO ,DEDUCAOCARNE from IMPOSTO order by CODIGOIMPOSTO ,VARIACAOIMPOSTO ");
}

bool TnRuvDPGerarDebitoGPSContribuinte::DeduzContribuicaoEmpresa(int codigoImposto, int variacaoImposto) const {
  if (!curImposto_) return false;
  TnClientDataSet& c = *curImposto_;
  for (c.First(); !c.Eof(); c.Next())
    if (c.Fields(0).ComoInteger() == codigoImposto && c.Fields(1).ComoInteger() == variacaoImposto)
      return ApararEspacos(c.Fields(2).ComoString()) == "1";
  return false;
}

void TnRuvDPGerarDebitoGPSContribuinte::AnexarTotal(int tipoGPS, int codigoImposto, int variacaoImposto,
                                                    const TnContribuicaoGPS& c) {
  TnClientDataSet& t = *cdsTotal_;
  t.Append();
  t.FieldByName("CodigoEmpresa").DefinirValor(CodigoEmpresa());
  t.FieldByName("CodigoFuncContr").DefinirValor(CodigoFuncContr());
  t.FieldByName("CodigoTerc").DefinirValor(CodigoTerc());
  t.FieldByName("DataInicial").DefinirValor(DataInicial());
  t.FieldByName("DataFinal").DefinirValor(DataFinal());
  t.FieldByName("TipoGPS").DefinirValor(tipoGPS);
  t.FieldByName("CodigoImposto").DefinirValor(codigoImposto);
  t.FieldByName("VariacaoImposto").DefinirValor(variacaoImposto);
  t.FieldByName("ValorRemuneracao").DefinirValor(c.remuneracao);
  t.FieldByName("ValorSalContrib").DefinirValor(c.salContrib);
  t.FieldByName("ValorContrib").DefinirValor(c.contrib);
  t.FieldByName("ValorDeducao").DefinirValor(c.deducao);
  t.FieldByName("ValorReal").DefinirValor(c.real);
}

// One debt per row; below the minimum it waits (form 1) until the month whose
// amount, with the earlier waiting ones, reaches it: that month also stages
// the sum as a form-2 debt that absorbs them.
void TnRuvDPGerarDebitoGPSContribuinte::GerarDebito() {
  TnRuvDPGerarDebitoGPS::GerarDebito();
  const TnDecimal minimo = PegarValorMinimoRecolhimento();
  std::unique_ptr<TnClientDataSet> acumulados;
  if (PagoDebito().total.EhZero()) {
    TnParametros p = ParametrosSujeito();
    p.Adicionar("pDataLctoCtr", DataInicial());
    p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
    acumulados = Contexto().Conexao().Abrir(
        "SELECT CHAVEDEBITOGPS, DATALCTOCTR, VALORDEBITO, TIPOGPS FROM DEBITOGPS WHERE " + CondicaoSujeito() +
            " AND FORMADEBITO = 1 AND VALORDEBITO > 0 AND CHAVEACUM IS NULL AND DATALCTOCTR <= :pDataLctoCtr AND "
            "CHAVEORIGEM = :pChaveOrigem ORDER BY CHAVEDEBITOGPS",
        p);
  }
  TnClientDataSet& t = *cdsTotal_;
  for (t.First(); !t.Eof(); t.Next()) {
    TnDadosDebitoGPS d;
    d.codigoEmpresa = InteiroOuZero(t.FieldByName("CodigoEmpresa"));
    d.codigoEstab = InteiroOuZero(t.FieldByName("CodigoEstab"));
    d.codigoFuncContr = InteiroOuZero(t.FieldByName("CodigoFuncContr"));
    d.codigoTerc = InteiroOuZero(t.FieldByName("CodigoTerc"));
    d.tipoGPS = InteiroOuZero(t.FieldByName("TipoGPS"));
    d.codigoImposto = InteiroOuZero(t.FieldByName("CodigoImposto"));
    d.variacaoImposto = InteiroOuZero(t.FieldByName("VariacaoImposto"));
    d.dataInicial = t.FieldByName("DataInicial").ComoData();
    d.dataFinal = t.FieldByName("DataFinal").ComoData();
    d.valorDeducao = DecimalOuZero(t.FieldByName("ValorDeducao"));
    d.valorRemuneracao = DecimalOuZero(t.FieldByName("ValorRemuneracao"));
    d.valorSalContrib = DecimalOuZero(t.FieldByName("ValorSalContrib"));
    d.valorContrib = DecimalOuZero(t.FieldByName("ValorContrib"));
    d.valorReal = DecimalOuZero(t.FieldByName("ValorReal"));
    d.observacao = t.FieldByName("ObservTerc").ComoString();
    TnDecimal acumulado;
    if (!PagoDebito().total.EhZero()) {
      d.formaDebito = d.valorReal >= minimo ? 0 : 1;
    } else if (PeriodoApuracao(d.codigoImposto, d.variacaoImposto) == kPeriodoTrimestral &&
               !EhMesFimTrimestre(d.dataInicial)) {
      d.formaDebito = 0;
    } else if (acumulados && !acumulados->IsEmpty()) {
      // A 13th-salary debt of the month waits with the others.
      for (acumulados->First(); !acumulados->Eof(); acumulados->Next()) {
        const TnData lancto = acumulados->Fields(1).ComoData();
        const int tipo = InteiroOuZero(acumulados->Fields(3));
        if (lancto >= d.dataInicial && lancto <= d.dataFinal && tipo != 6 && tipo != 8) continue;
        acumulado = acumulado + DecimalOuZero(acumulados->Fields(2));
      }
      d.formaDebito = 1;
    } else {
      d.formaDebito = d.valorReal >= minimo ? 0 : 1;
    }
    InserirDebito(d);
    if (acumulado > TnDecimal() && d.valorReal + acumulado >= minimo) {
      d.valorReal = d.valorReal + acumulado;
      d.formaDebito = 2;
      InserirDebito(d);
    }
  }
}

void TnRuvDPGerarDebitoGPSContribuinte::GravarOutros() {
  TnClientDataSet& r = cdsDebito();
  for (int linha = 1; linha <= r.RecordCount(); ++linha) {
    r.SetRecNo(linha);
    if (InteiroOuZero(r.FieldByName("FORMADEBITO")) != 2) continue;
    TnParametros p = ParametrosSujeito();
    p.Adicionar("pChaveAcum", ChaveAcumDe(r.FieldByName("CHAVEDEBITOGPS").ComoInt64()));
    p.Adicionar("pDataLctoCtr", r.FieldByName("DATALCTOCTR").ComoData());
    p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
    p.Adicionar("pCodigoImposto", InteiroOuZero(r.FieldByName("CODIGOIMPOSTO")));
    p.Adicionar("pChaveDebito", r.FieldByName("CHAVEDEBITOGPS").ComoInt64());
    Contexto().Conexao().Executar(
        "UPDATE DEBITOGPS SET CHAVEACUM = :pChaveAcum WHERE FORMADEBITO = 1 AND CHAVEACUM IS NULL AND DATALCTOCTR <= "
        ":pDataLctoCtr AND CHAVEORIGEM = :pChaveOrigem AND CODIGOIMPOSTO = :pCodigoImposto AND CHAVEDEBITOGPS <> "
        ":pChaveDebito AND " +
            CondicaoSujeito(),
        p);
  }
}

// Only credits no debt took yet count; within one run the first debt of a
// tax takes them.
TnDecimal TnRuvDPGerarDebitoGPSContribuinte::PegarValorIndevido(int, int, int, int, int codigoImposto,
                                                                 int variacaoImposto, TnData dataInicial) {
  const std::pair<int, int> imposto{codigoImposto, variacaoImposto};
  if (std::find(creditosTomados_.begin(), creditosTomados_.end(), imposto) != creditosTomados_.end()) return {};
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pDataLctoCtr", dataInicial.SomarMeses(-1));
  p.Adicionar("pCodigoImposto", codigoImposto);
  p.Adicionar("pVariacaoImposto", variacaoImposto);
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  auto ds = Contexto().Conexao().Abrir(
      "SELECT SUM(VALORCREDITO) FROM CREDITOINDEVGPS WHERE " + CondicaoSujeito() +
          " AND DATALCTOCTR = :pDataLctoCtr AND CODIGOIMPOSTO = :pCodigoImposto AND VARIACAOIMPOSTO = "
          ":pVariacaoImposto AND CHAVEORIGEM = :pChaveOrigem AND CHAVEDEBITOGPS IS NULL",
      p);
  const TnDecimal valor = ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
  if (valor > TnDecimal()) creditosTomados_.push_back(imposto);
  return valor;
}

void TnRuvDPGerarDebitoGPSContribuinte::AtualizarCreditoIndev() {
  TnClientDataSet& r = cdsDebito();
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pChaveDebitoGPS", r.FieldByName("CHAVEDEBITOGPS").ComoInt64());
  p.Adicionar("pDataLctoCtr", r.FieldByName("DATALCTOCTR").ComoData().SomarMeses(-1));
  p.Adicionar("pCodigoImposto", InteiroOuZero(r.FieldByName("CODIGOIMPOSTO")));
  p.Adicionar("pVariacaoImposto", InteiroOuZero(r.FieldByName("VARIACAOIMPOSTO")));
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  Contexto().Conexao().Executar(
      "UPDATE CREDITOINDEVGPS SET CHAVEDEBITOGPS = :pChaveDebitoGPS WHERE " + CondicaoSujeito() +
          " AND DATALCTOCTR = :pDataLctoCtr AND CODIGOIMPOSTO = :pCodigoImposto AND VARIACAOIMPOSTO = "
          ":pVariacaoImposto AND CHAVEORIGEM = :pChaveOrigem AND CHAVEDEBITOGPS IS NULL",
      p);
}

void TnRuvDPGerarDebitoGPSContribuinte::AtualizarChaveDebitoGPS(std::int64_t chaveDebito) {
  Contexto().Conexao().Executar("UPDATE CREDITOINDEVGPS SET CHAVEDEBITOGPS = NULL WHERE CHAVEDEBITOGPS = :K",
                                TnParametros{{"K", chaveDebito}});
}

TnDecimal TnRuvDPGerarDebitoGPSContribuinte::CreditoRegistrado(const TnDadosDebitoGPS& d) {
  TnParametros p = ParametrosSujeito();
  p.Adicionar("pDataLctoCtr", d.dataInicial);
  p.Adicionar("pCodigoImposto", d.codigoImposto);
  p.Adicionar("pVariacaoImposto", d.variacaoImposto);
  p.Adicionar("pChaveOrigem", GetChaveOrigemCtr());
  auto ds = Contexto().Conexao().Abrir(
      "SELECT SUM(VALORCREDITO) FROM CREDITOINDEVGPS WHERE " + CondicaoSujeito() +
          " AND DATALCTOCTR = :pDataLctoCtr AND CODIGOIMPOSTO = :pCodigoImposto AND VARIACAOIMPOSTO = "
          ":pVariacaoImposto AND CHAVEORIGEM = :pChaveOrigem",
      p);
  return ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
}

}  // namespace corvane
