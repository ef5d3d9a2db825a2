#include "nRuvDPGerarDebitoSind_U.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/payroll/debts/nVeskDPContabilizacao_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

// Statement 2: what the period's settled debts of the tax already paid.
constexpr const char* kSQLPago =
    "SELECT SUM(VALORDEBITO), SUM(VALORINDEVIDO) FROM DEBITOSINDICAL WHERE CODIGOEMPRESA = :E "
    "AND CODIGOESTAB = :S AND CODIGOSIND = :U AND CODIGOIMPOSTO = :I AND DATALCTOCTR BETWEEN :DI AND :DF "
    "AND CHAVEORIGEM = :O AND SITUACAODEBITO <> 1 AND FORMADEBITO IN (0, 1)";

// The union's credits of a month and tax (free ones only when asked).
constexpr const char* kSQLCreditoMes =
    "SELECT SUM(VALORCREDITO) FROM CREDITOINDEVSINDICAL WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S "
    "AND CODIGOSIND = :U AND CODIGOIMPOSTO = :I AND VARIACAOIMPOSTO = :V AND DATALCTOCTR = :D";

}  // namespace

int ImpostoDoTipoGRCS(int tipo) {
  for (const TnTipoGRCSImposto& t : kImpostosGRCS)
    if (t.tipo == tipo) return t.codigoImposto;
  return 0;
}

int TipoGRCSDoImposto(int codigoImposto) {
  for (const TnTipoGRCSImposto& t : kImpostosGRCS)
    if (t.codigoImposto == codigoImposto) return t.tipo;
  return 0;
}

TnRuvDPGerarDebitoSind::TnRuvDPGerarDebitoSind() { SetControlarPagoDebito(true); }

void TnRuvDPGerarDebitoSind::SetTipoGRCS(std::string v) { tipoGRCS_ = std::string(ApararEspacos(v)); }

int TnRuvDPGerarDebitoSind::InteiroDoPainel(const char* alias) const {
  const TnpqParamItem* item = Params().FindParam(alias);
  if (!item || item->EhNulo()) return 0;
  try {
    return item->AsInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

TnDMConexao& TnRuvDPGerarDebitoSind::ConexaoDaGeracao() { return Contexto().Conexao(); }

std::unique_ptr<TnClientDataSet> TnRuvDPGerarDebitoSind::AbrirAcumulados() {
  return Contexto().Conexao().Abrir(
      "SELECT CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, CHAVEDEBITOSIND, DATALCTOCTR, BASECONTRIB, VALORDEBITO "
      "FROM DEBITOSINDICAL WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOSIND = :U AND FORMADEBITO = 1 "
      "AND TIPODEBITO = :T AND CHAVEACUM IS NULL AND DATALCTOCTR <= :DI AND CHAVEORIGEM = :O "
      "ORDER BY CODIGOEMPRESA, CODIGOIMPOSTO, VARIACAOIMPOSTO, CHAVEDEBITOSIND",
      TnParametros{{"E", CodigoEmpresa()},
                   {"S", CodigoEstab()},
                   {"U", codigoSind_},
                   {"T", GetTipoDebito()},
                   {"DI", DataInicial()},
                   {"O", GetChaveOrigemCtr()}});
}

std::optional<TnRuvDPGerarDebitoSind::TnAcumulado> TnRuvDPGerarDebitoSind::SomarAcumulados(
    TnClientDataSet* cursor, const std::vector<std::string>& campos, const std::vector<int>& valores) const {
  if (!cursor) return std::nullopt;
  const auto doGrupo = [&] {
    for (std::size_t i = 0; i < campos.size(); ++i)
      if (cursor->FieldByName(campos[i]).EhNulo() || cursor->FieldByName(campos[i]).ComoInteger() != valores[i])
        return false;
    return true;
  };
  cursor->First();
  while (!cursor->Eof() && !doGrupo()) cursor->Next();
  if (cursor->Eof()) return std::nullopt;
  TnAcumulado soma;
  for (; !cursor->Eof() && doGrupo(); cursor->Next()) {
    const TnData lancto = cursor->FieldByName("DATALCTOCTR").ComoData();
    if (lancto >= DataInicial() && lancto <= DataFinal()) continue;
    soma.base = soma.base + DecimalOuZero(cursor->FieldByName("BASECONTRIB"));
    soma.valor = soma.valor + DecimalOuZero(cursor->FieldByName("VALORDEBITO"));
  }
  return soma;
}

void TnRuvDPGerarDebitoSind::InserirDebitoAcumulando(TnContribuicao c, const std::optional<TnAcumulado>& acumulado) {
  InserirDebito(c);
  if (!acumulado || !(acumulado->valor > TnDecimal()) || c.valor + acumulado->valor < kMinimoDebitoSindical) return;
  c.baseContrib = c.baseContrib + acumulado->base;
  c.valor = c.valor + acumulado->valor;
  c.formaDebito = 2;
  InserirDebito(c);
}

void TnRuvDPGerarDebitoSind::CriarCamposDebito(TnClientDataSet& debito) {
  TnRuvDPGerarDebito::CriarCamposDebito(debito);
  const TnDefTipo inteiro{TnTipoCampo::Integer}, valor{TnTipoCampo::FMTBCD, 0, 18, 2};
  for (const char* c : {"TIPODEBITO", "CODIGOTERC", "CODIGOSIND"}) debito.AdicionarCampo(c, inteiro);
  for (const char* c : {"CAPITALEMPRESA", "RESULTEMPRESA", "CAPITALESTAB", "RESULTESTAB", "BASECONTRIB"})
    debito.AdicionarCampo(c, valor);
  debito.AdicionarCampo("FUNCCONTRIB", inteiro);
  debito.AdicionarCampo("TOTALREM", valor);
  for (const char* c : {"TOTALFUNC", "FUNCNAOCONTRIB", "CODIGOTABCTBCTR", "ORIGEMDADO"}) debito.AdicionarCampo(c, inteiro);
  for (const char* c : {"PREVVALORMULTA", "PREVVALORJUROS", "PREVVALORCORRECAO"}) debito.AdicionarCampo(c, valor);
}

void TnRuvDPGerarDebitoSind::CriarCamposCreditoIndev(TnClientDataSet& credito) {
  TnRuvDPGerarDebito::CriarCamposCreditoIndev(credito);
  credito.AdicionarCampo("CODIGOSIND", {TnTipoCampo::Integer});
}

void TnRuvDPGerarDebitoSind::AntesGeracao() {
  TnRuvDPGerarDebito::AntesGeracao();
  SetCodigoEstab(InteiroDoPainel(kParamCodigoEstab));
  codigoTabCtbCtr_ = InteiroDoPainel(kParamCodigoTabCtbCtr);
  codigoSind_ = InteiroDoPainel(kParamCodigoSind);
  if (const TnpqParamItem* tipo = Params().FindParam(kParamTipoGRCS)) SetTipoGRCS(tipo->EhNulo() ? "" : tipo->AsString());
  else tipoGRCS_.clear();
}

void TnRuvDPGerarDebitoSind::CarregarPagoDebito() {
  TnRuvDPGerarDebito::CarregarPagoDebito();
  if (CodigoImposto() == 0) return;
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    auto ds = conexao.Abrir(kSQLPago, TnParametros{{"E", CodigoEmpresa()},
                                                   {"S", CodigoEstab()},
                                                   {"DI", DataInicial()},
                                                   {"DF", DataFinal()},
                                                   {"O", GetChaveOrigemCtr()},
                                                   {"U", codigoSind_},
                                                   {"I", CodigoImposto()}});
    valorPago_ = ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0)) + DecimalOuZero(ds->Fields(1));
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

TnDecimal TnRuvDPGerarDebitoSind::PegarValorIndevido(int codigoEmpresa, int codigoEstab, int codigoSind,
                                                     int codigoImposto, int variacaoImposto, TnData dataLancto) {
  // A credit a debt already took counts no more.
  auto ds = Contexto().Conexao().Abrir(std::string(kSQLCreditoMes) + " AND CHAVEDEBITOSIND IS NULL",
                                       TnParametros{{"E", codigoEmpresa},
                                                    {"S", codigoEstab},
                                                    {"U", codigoSind},
                                                    {"I", codigoImposto},
                                                    {"V", variacaoImposto},
                                                    {"D", dataLancto.SomarMeses(-1)}});
  return ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
}

// The credit already recorded for the contribution's own month (kept by a
// settled debt across the regeneration).
TnDecimal TnRuvDPGerarDebitoSind::CreditoRegistrado(const TnContribuicao& c) {
  auto ds = Contexto().Conexao().Abrir(std::string(kSQLCreditoMes) + " AND CHAVEORIGEM = :O",
                                       TnParametros{{"E", CodigoEmpresa()},
                                                    {"S", c.codigoEstab},
                                                    {"U", c.codigoSind.value_or(0)},
                                                    {"I", c.codigoImposto},
                                                    {"V", c.variacaoImposto},
                                                    {"D", c.dataLancto},
                                                    {"O", GetChaveOrigemCtr()}});
  return ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
}

TnData TnRuvDPGerarDebitoSind::CalcularVencimento(int codigoEstab, int codigoImposto, int variacaoImposto,
                                                  TnData dataLancto, TnData dataFinal) {
  auto estab = Contexto().Conexao().Abrir(
      "SELECT CODIGOTABFERIADO FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S",
      TnParametros{{"E", CodigoEmpresa()}, {"S", codigoEstab}}, 1);
  const int tabela = estab->IsEmpty() || estab->Fields(0).EhNulo() ? 0 : estab->Fields(0).ComoInteger();
  TnVencimentoGuardado& v = vencimento_;
  if (v.vencimento.EhZero() || v.tabelaFeriado != tabela || !(v.dataLancto == dataLancto) ||
      v.codigoImposto != codigoImposto || v.variacaoImposto != variacaoImposto) {
    v = {tabela, codigoImposto, variacaoImposto, dataLancto,
         payroll::CalcularDataVencimento(tabela, codigoImposto, variacaoImposto, dataFinal)};
  }
  v.vencimento = VerificarDataVencimento(v.vencimento, dataFinal, codigoImposto, variacaoImposto, tabela, false);
  return v.vencimento;
}

void TnRuvDPGerarDebitoSind::InserirDebito(const TnContribuicao& c) {
  const TnData vencimento =
      CalcularVencimento(c.codigoEstab, c.codigoImposto, c.variacaoImposto, c.dataLancto, c.dataFinal);
  const TnDecimal indevido = PegarValorIndevido(CodigoEmpresa(), c.codigoEstab, c.codigoSind.value_or(0),
                                                c.codigoImposto, c.variacaoImposto, c.dataLancto);
  const TnDecimal pago = valorPago_, real = c.valor;
  if ((real - indevido - pago).EhZero()) return;
  const TnDecimal debito = real - indevido - pago;
  if (debito < TnDecimal()) {
    // Overpaid: a credit for what goes beyond the one already recorded.
    const TnDecimal credito = (-debito - CreditoRegistrado(c)).Arredondar(2);
    if (!(credito > TnDecimal())) return;
    TnClientDataSet& ci = cdsCreditoIndev();
    ci.Append();
    ci.FieldByName("CODIGOEMPRESA").DefinirValor(CodigoEmpresa());
    ci.FieldByName("CODIGOESTAB").DefinirValor(c.codigoEstab);
    if (c.codigoSind) ci.FieldByName("CODIGOSIND").DefinirValor(*c.codigoSind);
    ci.FieldByName("DATALCTOCTR").DefinirValor(c.dataLancto);
    ci.FieldByName("DATAFINAL").DefinirValor(c.dataFinal);
    ci.FieldByName("CODIGOIMPOSTO").DefinirValor(c.codigoImposto);
    ci.FieldByName("VARIACAOIMPOSTO").DefinirValor(c.variacaoImposto);
    ci.FieldByName("VALORCREDITO").DefinirValor(credito);
    ci.FieldByName("CHAVEORIGEM").DefinirValor(GetChaveOrigemCtr());
    ci.Post();
    return;
  }
  AnexarDebito(c.codigoEstab, c.codigoImposto, c.variacaoImposto, c.dataLancto, c.dataFinal, debito, real - pago,
               c.formaDebito);
  TnClientDataSet& d = cdsDebito();
  d.FieldByName("TIPODEBITO").DefinirValor(GetTipoDebito());
  if (c.codigoTerc) d.FieldByName("CODIGOTERC").DefinirValor(*c.codigoTerc);
  if (c.codigoSind) d.FieldByName("CODIGOSIND").DefinirValor(*c.codigoSind);
  d.FieldByName("CAPITALEMPRESA").DefinirValor(c.capitalEmpresa);
  d.FieldByName("RESULTEMPRESA").DefinirValor(c.resultEmpresa);
  d.FieldByName("CAPITALESTAB").DefinirValor(c.capitalEstab);
  d.FieldByName("RESULTESTAB").DefinirValor(c.resultEstab);
  d.FieldByName("BASECONTRIB").DefinirValor(c.baseContrib);
  d.FieldByName("FUNCCONTRIB").DefinirValor(c.funcContrib);
  d.FieldByName("TOTALREM").DefinirValor(c.totalRem);
  d.FieldByName("TOTALFUNC").DefinirValor(c.totalFunc);
  d.FieldByName("FUNCNAOCONTRIB").DefinirValor(c.funcNaoContrib);
  d.FieldByName("VALORINDEVIDO").DefinirValor(indevido);
  d.FieldByName("DATAVENCIMENTO").DefinirValor(vencimento);
  if (c.codigoTabCtbCtr > 0) d.FieldByName("CODIGOTABCTBCTR").DefinirValor(c.codigoTabCtbCtr);
  for (const char* z : {"PREVVALORMULTA", "PREVVALORJUROS", "PREVVALORCORRECAO"}) d.FieldByName(z).DefinirValor(TnDecimal());
  d.FieldByName("ORIGEMDADO").DefinirValor(1);
  d.Post();
}

// After each debt is written (with its key): the previous month's free
// credits of its union and tax that it took, and, for the workers' debts,
// the contributions of the period it pays.
void TnRuvDPGerarDebitoSind::GravarDebito() {
  TnRuvDPGerarDebito::GravarDebito();
  TnDMConexao& conexao = Contexto().Conexao();
  TnClientDataSet& d = cdsDebito();
  for (d.First(); !d.Eof(); d.Next()) {
    const std::int64_t chave = d.FieldByName("CHAVEDEBITOSIND").ComoInt64();
    const TnValor empresa = d.FieldByName("CODIGOEMPRESA").Valor(), estab = d.FieldByName("CODIGOESTAB").Valor(),
                  sind = d.FieldByName("CODIGOSIND").Valor(), imposto = d.FieldByName("CODIGOIMPOSTO").Valor();
    const TnData lancto = d.FieldByName("DATALCTOCTR").ComoData();
    if (DecimalOuZero(d.FieldByName("VALORINDEVIDO")) > TnDecimal())
      conexao.Executar(
          "UPDATE CREDITOINDEVSINDICAL SET CHAVEDEBITOSIND = :K WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S "
          "AND CODIGOSIND = :U AND DATALCTOCTR = :D AND CODIGOIMPOSTO = :I AND VARIACAOIMPOSTO = :V "
          "AND CHAVEORIGEM = :O AND CHAVEDEBITOSIND IS NULL",
          TnParametros{{"K", chave},
                       {"E", empresa},
                       {"S", estab},
                       {"U", sind},
                       {"D", lancto.SomarMeses(-1)},
                       {"I", imposto},
                       {"V", d.FieldByName("VARIACAOIMPOSTO").Valor()},
                       {"O", GetChaveOrigemCtr()}});
    if (d.FieldByName("TIPODEBITO").ComoInteger() == 2)
      conexao.Executar(
          "UPDATE GRCS SET CHAVEDEBITOSIND = :K WHERE CODIGOEMPRESA = :E AND CODIGOSIND = :U AND CODIGOESTAB = :S "
          "AND TIPOGRCS = :T AND CHAVEDEBITOSIND IS NULL AND CODIGOPERCALCULO IN (SELECT P.CODIGOPERCALCULO "
          "FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :E AND P.COMPET BETWEEN :DI AND :DF)",
          TnParametros{{"K", chave},
                       {"E", empresa},
                       {"U", sind},
                       {"S", estab},
                       {"T", TipoGRCSDoImposto(imposto.EhNulo() ? 0 : imposto.ComoInteger())},
                       {"DI", lancto},
                       {"DF", d.FieldByName("DATAFINAL").ComoData()}});
  }
}

// A form-2 debt absorbs the open form-1 debts of its union and tax up to
// its month, the month's own included.
void TnRuvDPGerarDebitoSind::GravarOutros() {
  TnRuvDPGerarDebito::GravarOutros();
  TnClientDataSet& d = cdsDebito();
  for (d.First(); !d.Eof(); d.Next()) {
    if (d.FieldByName("FORMADEBITO").ComoInteger() != 2) continue;
    Contexto().Conexao().Executar(
        "UPDATE DEBITOSINDICAL SET CHAVEACUM = :A WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S "
        "AND CODIGOIMPOSTO = :I AND VARIACAOIMPOSTO = :V AND CODIGOSIND = :U AND FORMADEBITO = 1 "
        "AND CHAVEACUM IS NULL AND DATALCTOCTR <= :D AND CHAVEORIGEM = :O",
        TnParametros{{"A", ChaveAcumDe(d.FieldByName("CHAVEDEBITOSIND").ComoInt64())},
                     {"E", d.FieldByName("CODIGOEMPRESA").Valor()},
                     {"S", d.FieldByName("CODIGOESTAB").Valor()},
                     {"I", d.FieldByName("CODIGOIMPOSTO").Valor()},
                     {"V", d.FieldByName("VARIACAOIMPOSTO").Valor()},
                     {"U", d.FieldByName("CODIGOSIND").Valor()},
                     {"D", d.FieldByName("DATALCTOCTR").ComoData()},
                     {"O", GetChaveOrigemCtr()}});
  }
}

// The run's own union only (the template's clearing knows no union): the
// period's credits go, except those a settled debt took.
void TnRuvDPGerarDebitoSind::LimparCreditoIndev() {
  Contexto().Conexao().Executar(
      "DELETE FROM CREDITOINDEVSINDICAL WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOSIND = :U "
      "AND DATALCTOCTR = :DI AND CHAVEORIGEM = :O AND NOT EXISTS (SELECT 1 FROM DEBITOSINDICAL D "
      "WHERE D.CODIGOEMPRESA = CREDITOINDEVSINDICAL.CODIGOEMPRESA "
      "AND D.CHAVEDEBITOSIND = CREDITOINDEVSINDICAL.CHAVEDEBITOSIND AND D.SITUACAODEBITO <> 1)",
      TnParametros{{"E", CodigoEmpresa()},
                   {"S", CodigoEstab()},
                   {"U", codigoSind_},
                   {"DI", DataInicial()},
                   {"O", GetChaveOrigemCtr()}});
}

// The period's open debts of the union (of the kinds chosen), with what
// hangs on them: their accounting launches, the debts they absorbed, the
// credits they took and the worker contributions they paid. The template's
// deletion knows no union, so this one replaces it.
void TnRuvDPGerarDebitoSind::ExcluirDebito() {
  TnDMConexao& conexao = Contexto().Conexao();
  std::string condicaoImposto;
  if (!tipoGRCS_.empty()) {
    std::string codigos;
    for (const TnTipoGRCSImposto& t : kImpostosGRCS)
      if (CheckInInclusion(TnValor(t.tipo), tipoGRCS_)) codigos += (codigos.empty() ? "" : ";") + std::to_string(t.codigoImposto);
    condicaoImposto = codigos.empty() ? " AND 1 = 0" : FilterInterval("CODIGOIMPOSTO", codigos) + " and VARIACAOIMPOSTO = 0";
  }
  const TnParametros escopo{{"E", CodigoEmpresa()},   {"S", CodigoEstab()},         {"U", codigoSind_},
                            {"DI", DataInicial()},    {"DF", DataFinal()},          {"O", GetChaveOrigemCtr()}};
  const std::string onde =
      " WHERE SITUACAODEBITO = 1 AND CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOSIND = :U "
      "AND DATALCTOCTR BETWEEN :DI AND :DF AND CHAVEORIGEM = :O" + condicaoImposto;
  auto abertos = conexao.Abrir("SELECT CHAVEDEBITOSIND, CHAVEACUM, VALORINDEVIDO FROM DEBITOSINDICAL" + onde, escopo);
  std::vector<std::int64_t> chaves;
  for (abertos->First(); !abertos->Eof(); abertos->Next()) {
    const std::int64_t chave = abertos->Fields(0).ComoInt64();
    chaves.push_back(chave);
    if (!abertos->Fields(1).EhNulo()) continue;  // absorbed: its absorber holds the links
    conexao.Executar("DELETE FROM LCTOCTB WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = :C",
                     TnParametros{{"E", CodigoEmpresa()}, {"C", ChaveOrigemLctoSindical(chave)}});
    conexao.Executar(
        "UPDATE DEBITOSINDICAL SET CHAVEACUM = NULL WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S "
        "AND CODIGOSIND = :U AND CHAVEACUM = :A AND DATALCTOCTR < :DI",
        TnParametros{{"E", CodigoEmpresa()},
                     {"S", CodigoEstab()},
                     {"U", codigoSind_},
                     {"A", ChaveAcumDe(chave)},
                     {"DI", DataInicial()}});
    if (DecimalOuZero(abertos->Fields(2)) > TnDecimal())
      conexao.Executar(
          "UPDATE CREDITOINDEVSINDICAL SET CHAVEDEBITOSIND = NULL WHERE CODIGOEMPRESA = :E AND CHAVEDEBITOSIND = :K",
          TnParametros{{"E", CodigoEmpresa()}, {"K", chave}});
  }
  SetarParaNullChaveDebitoGRCS(conexao, DataInicial(), DataFinal(), CodigoEmpresa(), chaves);
  if (!chaves.empty()) conexao.Executar("DELETE FROM DEBITOSINDICAL" + onde, escopo);
}

void TnRuvDPGerarDebitoSind::ValidarPerido(int codigoEmpresa, int codigoEstab, int codigoSind, TnData dataFinal) {
  auto ds = Contexto().Conexao().Abrir(
      "SELECT CODIGOEMPRESA FROM DEBITOSINDICAL WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOSIND = :U "
      "AND TIPODEBITO = :T AND DATALCTOCTR > :D",
      TnParametros{{"E", codigoEmpresa}, {"S", codigoEstab}, {"U", codigoSind}, {"T", GetTipoDebito()}, {"D", dataFinal}},
      1);
  if (!ds->IsEmpty()) throw std::runtime_error(kMsgCalculosSuperiores + dataFinal.ParaTextoBR());
}

}  // namespace corvane
