#include "nRuvDPGerarDebito_U.h"

#include <stdexcept>

#include "nVencimentoImposto_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nCodigoLivre_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nLog_U.h"

namespace payroll {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kCampoAbsorve = "ABSORVE";  // staging only: the form-2 debt of the run

bool EhInteiro(TnTipoCampo t) {
  return t == TnTipoCampo::SmallInt || t == TnTipoCampo::Integer || t == TnTipoCampo::LargeInt;
}

// Optional codes (company, establishment, contract, third party, other
// company, accounting table...) are never written as 0.
bool EhCodigoOpcional(const TnColunaDef& c) {
  return !c.obrigatorio && EhInteiro(c.tipo.tipo) && c.nome.starts_with("CODIGO");
}

TnValor ValorParaColuna(const TnColunaDef& coluna, const TnField& campo) {
  if (!EhCodigoOpcional(coluna)) return campo.Valor();
  if (campo.EhNulo() || !EhInteiro(campo.DataType()) || campo.ComoInt64() <= 0) return TnValor();
  return campo.Valor();
}

// The columns of a table the staged dataset has a field for (declaration order).
std::vector<const TnColunaDef*> ColunasGravadas(const TnClientDataSet& ds, const std::string& tabela) {
  std::vector<const TnColunaDef*> colunas;
  for (const TnColunaDef& c : TnDicionario::Instancia()->PegarTabela(tabela).colunas)
    if (ds.FindField(c.nome)) colunas.push_back(&c);
  return colunas;
}

std::string MontarInsert(const TnClientDataSet& ds, const std::string& tabela) {
  std::string nomes, valores;
  for (const TnColunaDef* c : ColunasGravadas(ds, tabela)) {
    nomes += (nomes.empty() ? "" : ", ") + c->nome;
    valores += (valores.empty() ? ":" : ", :") + c->nome;
  }
  return "INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")";
}

bool TemColuna(const std::string& tabela, const char* coluna) {
  return TnDicionario::Instancia()->PegarTabela(tabela).Coluna(coluna) != nullptr;
}

}  // namespace

TnRuvDPGerarDebito::TnRuvDPGerarDebito()
    : cdsDebito_(std::make_unique<TnClientDataSet>()), cdsCreditoIndev_(std::make_unique<TnClientDataSet>()) {}

TnRuvDPGerarDebito::~TnRuvDPGerarDebito() = default;

void TnRuvDPGerarDebito::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kParamCodigoEmpresa, "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  Params().AddItem(kParamDataInicial, "Data Inicial", {TnTipoCampo::Date}).SetRequired(true);
  Params()
      .AddItem(kParamDataFinal, "Data Final", {TnTipoCampo::Date})
      .SetHint("Informe a data final")
      .SetRequired(true);
  CriarDataSets();
}

void TnRuvDPGerarDebito::CriarDataSets() {
  if (cdsDebito_->Active()) return;
  const TnDefTipo inteiro{TnTipoCampo::Integer}, data{TnTipoCampo::Date}, valor{TnTipoCampo::FMTBCD, 0, 18, 2};
  TnClientDataSet& d = *cdsDebito_;
  d.AdicionarCampo(GetCampoChaveDebito(), inteiro);
  for (const char* c : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) d.AdicionarCampo(c, inteiro);
  for (const char* c : {"DATALCTOCTR", "DATAFINAL", "DATAVENCIMENTO"}) d.AdicionarCampo(c, data);
  for (const char* c : {"VALORDEBITO", "VALORINDEVIDO", "VALORREAL"}) d.AdicionarCampo(c, valor);
  for (const char* c : {"FORMADEBITO", "SITUACAODEBITO", "CODIGOUSUARIO"}) d.AdicionarCampo(c, inteiro);
  d.AdicionarCampo("CHAVEORIGEM", {TnTipoCampo::String, 50});
  d.AdicionarCampo("DATAHORADEBITO", {TnTipoCampo::TimeStamp});
  d.AdicionarCampo(kCampoAbsorve, {TnTipoCampo::Boolean});
  CriarCamposDebito(d);
  d.CreateDataSet();

  TnClientDataSet& c = *cdsCreditoIndev_;
  c.AdicionarCampo(GetCampoChaveCredito(), inteiro);
  for (const char* n : {"CODIGOEMPRESA", "CODIGOESTAB", "CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) c.AdicionarCampo(n, inteiro);
  for (const char* n : {"DATALCTOCTR", "DATAFINAL"}) c.AdicionarCampo(n, data);
  c.AdicionarCampo("VALORCREDITO", valor);
  c.AdicionarCampo(GetCampoChaveDebito(), inteiro);
  c.AdicionarCampo("CHAVEORIGEM", {TnTipoCampo::String, 50});
  CriarCamposCreditoIndev(c);
  c.CreateDataSet();
}

void TnRuvDPGerarDebito::Executar() {
  TnDMPowerParam::Executar();
  CriarDataSets();
  TnDMConexao& conexao = Contexto().Conexao();
  conexao.StartTransaction(1);
  try {
    AntesGeracao();
    PrepararSQLDebito();
    ValidarGeracao();
    LimparGeracao();
    ExecutarGeracao();
    GravarGeracao();
    Contabilizar();
    DepoisGeracao();
  } catch (...) {
    try {
      conexao.RollBack(1);
    } catch (const std::exception& e) {
      LogarExcecao("TnRuvDPGerarDebito", e);
    }
    throw;
  }
  conexao.Commit(1);
}

void TnRuvDPGerarDebito::AntesGeracao() {
  codigoEmpresa_ = Param(kParamCodigoEmpresa).AsInteger();
  dataInicial_ = Param(kParamDataInicial).AsDate();
  dataFinal_ = Param(kParamDataFinal).AsDate();
  valorPagoDebito_ = TnDecimal();
  ultimoCodigoCredito_ = 0;
  chavesAbsorvidas_.clear();
  if (cdsPagoDebito_) cdsPagoDebito_.reset();
}

void TnRuvDPGerarDebito::PrepararSQLDebito() {
  sqlInsertDebito_ = MontarInsert(*cdsDebito_, GetTabelaDebito());
  sqlInsertCredito_ = MontarInsert(*cdsCreditoIndev_, GetTabelaCreditoIndev());
}

void TnRuvDPGerarDebito::ValidarGeracao() {
  if (ExigeEmpresa() && codigoEmpresa_ <= 0) throw std::runtime_error("Informe a empresa");
  if (dataInicial_.EhZero() || dataFinal_.EhZero() || dataFinal_ < dataInicial_)
    throw std::runtime_error("Período inválido: " + dataInicial_.ParaTextoBR() + " a " + dataFinal_.ParaTextoBR());
  ValidarCTR();
}

void TnRuvDPGerarDebito::LimparGeracao() {
  ExcluirDebito();
  LimparCreditoIndev();
}

void TnRuvDPGerarDebito::ExecutarGeracao() {
  LimparDebito();
  CarregarDados();
  CarregarPagoDebito();
  GerarDebito();
}

void TnRuvDPGerarDebito::GravarGeracao() {
  GravarDebito();
  GravarCreditoIndev();
  GravarOutros();
}

void TnRuvDPGerarDebito::LimparDebito() {
  cdsDebito_->EmptyDataSet();
  cdsCreditoIndev_->EmptyDataSet();
}

std::string TnRuvDPGerarDebito::CondicaoEscopo(const std::string& alias) const {
  const std::string a = alias.empty() ? "" : alias + ".";
  std::string onde = a + "CODIGOEMPRESA = :E AND " + a + "DATALCTOCTR BETWEEN :DI AND :DF AND " + a +
                     "CHAVEORIGEM = :O";
  if (codigoEstab_ > 0) onde += " AND " + a + "CODIGOESTAB = :S";
  if (codigoImposto_ > 0) onde += " AND " + a + "CODIGOIMPOSTO = :I";
  if (variacaoImposto_ > 0) onde += " AND " + a + "VARIACAOIMPOSTO = :V";
  return onde;
}

TnParametros TnRuvDPGerarDebito::ParametrosEscopo() const {
  TnParametros p{{"E", codigoEmpresa_}, {"DI", dataInicial_}, {"DF", dataFinal_}, {"O", GetChaveOrigemCtr()}};
  if (codigoEstab_ > 0) p.Adicionar("S", codigoEstab_);
  if (codigoImposto_ > 0) p.Adicionar("I", codigoImposto_);
  if (variacaoImposto_ > 0) p.Adicionar("V", variacaoImposto_);
  return p;
}

// Only open rows of the generator's own origin go; what they absorbed or
// consumed is freed for the new rows to take again.
void TnRuvDPGerarDebito::ExcluirDebito() {
  TnDMConexao& conexao = Contexto().Conexao();
  const std::string tabela = GetTabelaDebito(), chave = GetCampoChaveDebito();
  const std::string escopo = CondicaoEscopo() + " AND SITUACAODEBITO = 1" + FiltroExclusao();
  const TnParametros p = ParametrosEscopo();
  auto abertos = conexao.Abrir("SELECT " + chave + " FROM " + tabela + " WHERE " + escopo, p);
  for (abertos->First(); !abertos->Eof(); abertos->Next()) LiberarDebito(abertos->Fields(0).ComoInt64());
  conexao.Executar("DELETE FROM " + tabela + " WHERE " + escopo, p);
}

void TnRuvDPGerarDebito::LiberarDebito(std::int64_t chave) {
  TnDMConexao& conexao = Contexto().Conexao();
  const std::string campo = GetCampoChaveDebito();
  const std::string daEmpresa = CondicaoCodigo().empty() ? "" : "(" + CondicaoCodigo() + ") AND ";
  conexao.Executar("UPDATE " + GetTabelaDebito() + " SET CHAVEACUM = NULL WHERE " + daEmpresa + "CHAVEACUM = :ACUM",
                   TnParametros{{"CODIGOEMPRESA", codigoEmpresa_}, {"ACUM", ChaveAcumDe(chave)}});
  conexao.Executar("UPDATE " + GetTabelaCreditoIndev() + " SET " + campo + " = NULL WHERE " + daEmpresa + campo +
                       " = :K",
                   TnParametros{{"CODIGOEMPRESA", codigoEmpresa_}, {"K", chave}});
}

void TnRuvDPGerarDebito::LimparCreditoIndev() {
  Contexto().Conexao().Executar(
      "DELETE FROM " + GetTabelaCreditoIndev() + " WHERE " + CondicaoEscopo() + " AND " + GetCampoChaveDebito() +
          " IS NULL",
      ParametrosEscopo());
}

void TnRuvDPGerarDebito::CarregarPagoDebito() {
  valorPagoDebito_ = TnDecimal();
  cdsPagoDebito_.reset();
  if (!controlarPagoDebito_) return;
  const std::string tabela = GetTabelaDebito();
  const bool outraEmpresa = TemColuna(tabela, "CODIGOOUTEMP");
  const std::string grupo = std::string("CODIGOIMPOSTO, VARIACAOIMPOSTO") + (outraEmpresa ? ", CODIGOOUTEMP" : "");
  const std::string colunas =
      grupo + (outraEmpresa ? "" : ", CAST(NULL AS INTEGER) AS CODIGOOUTEMP") +
      ", SUM(VALORDEBITO) AS VALORDEBITO, SUM(VALORREAL) AS VALORREAL";
  TnParametros p = ParametrosEscopo();
  p.Adicionar("DI", InicioPagoDebito()).Adicionar("DF", FimPagoDebito());
  cdsPagoDebito_ = Contexto().Conexao().Abrir("SELECT " + colunas + " FROM " + tabela + " WHERE " + CondicaoEscopo() +
                                                  " AND SITUACAODEBITO <> 1 GROUP BY " + grupo + " ORDER BY " + grupo,
                                              p);
  for (cdsPagoDebito_->First(); !cdsPagoDebito_->Eof(); cdsPagoDebito_->Next())
    if (!cdsPagoDebito_->Fields(3).EhNulo()) valorPagoDebito_ = valorPagoDebito_ + cdsPagoDebito_->Fields(3).ComoDecimal();
  cdsPagoDebito_->First();
}

std::vector<TnRuvDPGerarDebito::TnDebitoAcumulado> TnRuvDPGerarDebito::CarregarDebitosAcumulados(
    int codigoImposto, int variacaoImposto) {
  const std::string tabela = GetTabelaDebito();
  const std::string base = TemColuna(tabela, "BASECALCULO") ? "BASECALCULO" : "VALORREAL";
  auto ds = Contexto().Conexao().Abrir(
      "SELECT " + GetCampoChaveDebito() + ", DATALCTOCTR, " + base + ", VALORDEBITO FROM " + tabela +
          " WHERE CODIGOEMPRESA = :E AND CODIGOIMPOSTO = :I AND VARIACAOIMPOSTO = :V AND FORMADEBITO = 1 AND "
          "CHAVEACUM IS NULL AND DATALCTOCTR < :DI AND CHAVEORIGEM = :O ORDER BY " +
          GetCampoChaveDebito(),
      TnParametros{{"E", codigoEmpresa_},
                   {"I", codigoImposto},
                   {"V", variacaoImposto},
                   {"DI", dataInicial_},
                   {"O", GetChaveOrigemCtr()}});
  std::vector<TnDebitoAcumulado> acumulados;
  for (ds->First(); !ds->Eof(); ds->Next())
    acumulados.push_back({ds->Fields(0).ComoInt64(), ds->Fields(1).ComoData(),
                          ds->Fields(2).EhNulo() ? TnDecimal() : ds->Fields(2).ComoDecimal(),
                          ds->Fields(3).EhNulo() ? TnDecimal() : ds->Fields(3).ComoDecimal()});
  return acumulados;
}

void TnRuvDPGerarDebito::AnexarDebito(int codigoEstab, int codigoImposto, int variacaoImposto, TnData dataLancto,
                                      TnData dataFinal, TnDecimal valorDebito, TnDecimal valorReal, int formaDebito) {
  TnClientDataSet& d = *cdsDebito_;
  d.Append();
  d.FieldByName("CODIGOEMPRESA").DefinirValor(codigoEmpresa_);
  d.FieldByName("CODIGOESTAB").DefinirValor(codigoEstab);
  d.FieldByName("CODIGOIMPOSTO").DefinirValor(codigoImposto);
  d.FieldByName("VARIACAOIMPOSTO").DefinirValor(variacaoImposto);
  d.FieldByName("DATALCTOCTR").DefinirValor(dataLancto);
  d.FieldByName("DATAFINAL").DefinirValor(dataFinal);
  // A tax without a due-date rule leaves the due date to the generator.
  if (PegarRegraVencimento(codigoImposto, variacaoImposto))
    d.FieldByName("DATAVENCIMENTO").DefinirValor(CalcularDataVencimento(0, codigoImposto, variacaoImposto, dataFinal));
  d.FieldByName("VALORDEBITO").DefinirValor(valorDebito);
  d.FieldByName("VALORINDEVIDO").DefinirValor(TnDecimal());
  d.FieldByName("VALORREAL").DefinirValor(valorReal);
  d.FieldByName("FORMADEBITO").DefinirValor(formaDebito);
  d.FieldByName("SITUACAODEBITO").DefinirValor(1);
  d.FieldByName("CHAVEORIGEM").DefinirValor(GetChaveOrigemCtr());
  d.FieldByName("CODIGOUSUARIO").DefinirValor(Contexto().CodigoUsuario());
  d.FieldByName("DATAHORADEBITO").DefinirValor(TnDataHora::Agora());
  d.FieldByName(kCampoAbsorve).DefinirValor(formaDebito == 2);
}

std::int64_t TnRuvDPGerarDebito::PegarCodigoLivre(const std::string& tabela, const std::string& coluna) {
  return PegarProximoCodigoInt(Contexto().Conexao(), tabela, coluna, CondicaoCodigo(),
                               TnParametros{{"CODIGOEMPRESA", codigoEmpresa_}});
}

void TnRuvDPGerarDebito::Gravar(TnClientDataSet& ds, const std::string& tabela, const std::string& chave,
                                const std::string& sql, bool debito) {
  TnDMConexao& conexao = Contexto().Conexao();
  const std::vector<const TnColunaDef*> colunas = ColunasGravadas(ds, tabela);
  // By position: writing the code back into a row resets the cursor's end.
  for (int linha = 1; linha <= ds.RecordCount(); ++linha) {
    ds.SetRecNo(linha);
    const TnField& campoChave = ds.FieldByName(chave);
    const bool dado = !campoChave.EhNulo() && campoChave.ComoInt64() > 0;
    const std::int64_t primeiro = dado ? campoChave.ComoInt64() : PegarCodigoLivre(tabela, chave);
    // Consecutive codes, the database's own error after the last.
    TnInsercaoComCodigo insercao;
    insercao.codigo = primeiro;
    insercao.novasTentativas = dado && !(debito && RepetirCodigoDado()) ? 0 : kTentativasCodigoDebito - 1;
    insercao.pausa = std::chrono::milliseconds(0);
    insercao.conexao = &conexao;
    insercao.inserir = [&](std::int64_t k) {
      TnParametros p;
      for (const TnColunaDef* c : colunas)
        p.Tipado(c->nome, c->nome == chave ? TnValor(k) : ValorParaColuna(*c, ds.FieldByName(c->nome)), c->tipo.tipo);
      conexao.Executar(sql, p);
    };
    const std::int64_t codigo = InserirComCodigoLivre(insercao);
    if (debito) {
      ds.Edit();
      ds.FieldByName(chave).DefinirValor(codigo);
      ds.Post();
    } else {
      ultimoCodigoCredito_ = codigo;
    }
  }
}

void TnRuvDPGerarDebito::GravarDebito() {
  Gravar(*cdsDebito_, GetTabelaDebito(), GetCampoChaveDebito(), sqlInsertDebito_, true);
}

void TnRuvDPGerarDebito::GravarCreditoIndev() {
  Gravar(*cdsCreditoIndev_, GetTabelaCreditoIndev(), GetCampoChaveCredito(), sqlInsertCredito_, false);
}

// The run's form-2 debt absorbs the form-1 debts its generator listed.
void TnRuvDPGerarDebito::GravarOutros() {
  if (chavesAbsorvidas_.empty()) return;
  std::optional<std::int64_t> absorvente;
  for (cdsDebito_->First(); !cdsDebito_->Eof() && !absorvente; cdsDebito_->Next())
    if (cdsDebito_->FieldByName(kCampoAbsorve).ComoBoolean())
      absorvente = cdsDebito_->FieldByName(GetCampoChaveDebito()).ComoInt64();
  if (!absorvente) return;
  const std::string daEmpresa = CondicaoCodigo().empty() ? "" : "(" + CondicaoCodigo() + ") AND ";
  for (std::int64_t k : chavesAbsorvidas_)
    Contexto().Conexao().Executar(
        "UPDATE " + GetTabelaDebito() + " SET CHAVEACUM = :ACUM WHERE " + daEmpresa + GetCampoChaveDebito() + " = :K",
        TnParametros{{"CODIGOEMPRESA", codigoEmpresa_}, {"ACUM", ChaveAcumDe(*absorvente)}, {"K", k}});
}

TnDecimal TnRuvDPGerarDebito::PegarValorMinimoRecolhimento() const {
  return payroll::PegarValorMinimoRecolhimento(dataInicial_);
}

TnData TnRuvDPGerarDebito::VerificarDataVencimento(TnData vencimento, TnData dataFinal, int codigoImposto,
                                                   int variacaoImposto, int tabelaFeriado, bool ajustar) const {
  return payroll::VerificarDataVencimento(vencimento, dataFinal, codigoImposto, variacaoImposto, tabelaFeriado, ajustar);
}

void TnRuvDPGerarDebito::ValidarDebitosPosteriores(const std::string& tabela, int codigoEmpresa, int codigoEstab,
                                                   TnData dataFinal, const std::string& chaveOrigem) {
  std::string sql = "SELECT CODIGOEMPRESA FROM " + tabela +
                    " WHERE CODIGOEMPRESA = :pCodigoEmpresa AND DATALCTOCTR > :pData";
  TnParametros p{{"pCodigoEmpresa", codigoEmpresa}, {"pData", dataFinal}};
  if (codigoEstab > 0) {
    sql += " AND CODIGOESTAB = :pCodigoEstab";
    p.Adicionar("pCodigoEstab", codigoEstab);
  }
  if (!chaveOrigem.empty()) {
    sql += " AND CHAVEORIGEM = :pChaveOrigem";
    p.Adicionar("pChaveOrigem", chaveOrigem);
  }
  if (!Contexto().Conexao().Abrir(sql, p, 10)->IsEmpty())
    throw std::runtime_error(kMsgCalculosSuperiores + dataFinal.ParaTextoBR());
}

void TnRuvDPGerarDebitoFed::CriarCamposDebito(TnClientDataSet& debito) {
  TnRuvDPGerarDebito::CriarCamposDebito(debito);
  debito.AdicionarCampo("BASECALCULO", {TnTipoCampo::FMTBCD, 0, 18, 2});
  debito.AdicionarCampo("OBSERVDEBITO", {TnTipoCampo::String, 50});
}

void TnRuvDPGerarDebitoFed::InserirDebito(int codigoEmpresa, int codigoEstab, int codigoImposto, int variacaoImposto,
                                          TnData dataLancto, TnData dataFinal, TnDecimal valor,
                                          const std::string& texto, int formaDebito, TnDecimal valorIndevido,
                                          TnDecimal baseCalculo, TnDecimal valorReal, std::int64_t chave) {
  AnexarDebito(codigoEstab, codigoImposto, variacaoImposto, dataLancto, dataFinal, valor,
               valorReal.EhZero() ? valor : valorReal, formaDebito);
  TnClientDataSet& d = cdsDebito();
  d.FieldByName("CODIGOEMPRESA").DefinirValor(codigoEmpresa);
  d.FieldByName("VALORINDEVIDO").DefinirValor(valorIndevido);
  d.FieldByName("BASECALCULO").DefinirValor(baseCalculo);
  d.FieldByName("OBSERVDEBITO").DefinirValor(texto.substr(0, 50));
  if (chave > 0) d.FieldByName(GetCampoChaveDebito()).DefinirValor(chave);
  d.Post();
}

void TnRuvDPGerarDebitoFed::ValidarPerido(int codigoEmpresa, int codigoEstab, int /*tipo*/, TnData /*dataInicial*/,
                                          TnData dataFinal) {
  ValidarDebitosPosteriores(GetNomeTabelaValidar(), codigoEmpresa, codigoEstab, dataFinal, GetChaveOrigemCtr());
}

}  // namespace payroll
