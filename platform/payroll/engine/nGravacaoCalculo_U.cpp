#include "nGravacaoCalculo_U.h"

#include <stdexcept>
#include <string>
#include <tuple>

#include "nCargaPeriodo_U.h"
#include "platform/payroll/legal/nEncargosEmpresa_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nInsercaoLote_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr std::size_t kTamanhoDescricaoMemoria = 500;

TnValor DataOuNulo(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }

// At most `maximo` bytes, never cutting a UTF-8 character.
std::string Cortar(const std::string& texto, std::size_t maximo) {
  if (texto.size() <= maximo) return texto;
  std::size_t n = maximo;
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
  return texto.substr(0, n);
}

}  // namespace

void ExcluirResultadoCalculado(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contrato) {
  const TnParametros p{{"E", periodo.empresa}, {"P", periodo.periodo}, {"C", contrato}};
  const TnParametros calculados{{"E", periodo.empresa}, {"P", periodo.periodo}, {"C", contrato}, {"O", kOrigemAutomatico}};
  conexao.Executar(
      "DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
      "ORIGEMDADO = :O",
      calculados);
  conexao.Executar(
      "DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
      "ORIGEMDADO = :O",
      calculados);
  if (EmpresaCalculaProfessor(conexao, periodo.empresa))
    ExcluirCalculoProfMensal(conexao, periodo.empresa, periodo.periodo, contrato);
  for (const char* tabela : {"IMPOSTOCALCULO", "CALCULOPENSAO", "CALCULOIRRF", "MEMORIACALCULO", "FUNCPERCALCULO"})
    conexao.Executar(std::string("DELETE FROM ") + tabela +
                         " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C",
                     p);
}

TnGravacaoCalculo::TnGravacaoCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo,
                                     const std::vector<int>& contratos, int codigoUsuario, bool gravarMemoria)
    : conexao_(conexao),
      periodo_(periodo),
      usuario_(codigoUsuario),
      gravarMemoria_(gravarMemoria),
      itens_(conexao, "CALCULOEVENTO",
             {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR", "CODIGOEVENTO", "BASEEVENTO", "REFEREVENTO",
              "VALOREVENTO", "ORIGEMDADO", "CODIGOUSUARIO", "DATAHORALCTO", "HORAMEDIA", "VALORMEDIA"}),
      funcPer_(conexao, "FUNCPERCALCULO",
               {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR", "DATACARGO", "DATAESCALA", "DATALOCAL",
                "DATASALARIO", "DATAPGTOFOLHA", "EMITEENVEL", "SEQCALCULO", "CODIGOUSUARIO", "DATAHORALCTO",
                "ORIGEMDADO", "GERARESOCIAL", "SEQFUNCSALARIO"}) {
  LerAnteriores(contratos);
  LerAliquotaPIS();
}

// The company's rate of PIS on the payroll; none (or 0): it pays none.
void TnGravacaoCalculo::LerAliquotaPIS() {
  auto cfg = conexao_.Abrir("SELECT PERCPIS FROM CFGEMPRESARUV WHERE CODIGOEMPRESA = :E", {{"E", periodo_.empresa}}, 1);
  if (!cfg->IsEmpty() && !cfg->Fields(0).EhNulo()) percPIS_ = DecimalDoCampo(cfg->Fields(0), 4);
}

// The PIS on the contract's remuneration, on the month's columns (the month
// and its differences) or the 13th salary's. The salary advance and the
// 13th's first instalment are paid again in the month and the 13th salary,
// and a grouping period sums complementary periods that carry their own:
// they get none, or the same pay would be taxed twice.
TnGravacaoCalculo::TnPISContrato TnGravacaoCalculo::PIS(const TnDadosContrato& d, const TnImpostosContrato& imp) const {
  TnPISContrato pis;
  if (percPIS_.Sinal() <= 0 || !d.calculaPIS || imp.remuneracao.Sinal() <= 0) return pis;
  const TnRegimeCalculo regime = RegimeDoTipo(periodo_.tipoCalc);
  if (regime != TnRegimeCalculo::Mensal && regime != TnRegimeCalculo::Complementar &&
      regime != TnRegimeCalculo::Decimo13)
    return pis;
  pis.decimo13 = regime == TnRegimeCalculo::Decimo13;
  pis.base = imp.remuneracao;
  pis.valor = CalcularPISFolha(imp.remuneracao, percPIS_);
  return pis;
}

void TnGravacaoCalculo::Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado) {
  TnAnteriores& anteriores = Anteriores(resultado.contrato);
  // Its rows still waiting go first: this writing replaces them.
  if (adiados_.count(resultado.contrato)) Concluir();
  GravarItens(resultado, anteriores);
  GravarImpostos(dados, resultado, anteriores);
  GravarFuncPerCalculo(dados, anteriores);
  GravarPensoes(dados, resultado, anteriores);
  irrf_->Gravar(dados, resultado);
  GravarFeriasDescontadas(resultado, anteriores);
  if (dados.professor)
    GravarCalculoProfMensal(conexao_, {periodo_.empresa, periodo_.periodo, resultado.contrato, periodo_.tipoCalc},
                            resultado.itensTipoAula, anteriores.digitados);
  if (gravarMemoria_) GravarMemoria(resultado, anteriores);
  // Written now: a second writing replaces these rows.
  anteriores.calculados = anteriores.imposto = anteriores.funcPer = anteriores.pensoes = true;
  anteriores.feriasDescontadas = anteriores.feriasDescontadas || !resultado.feriasDescontadas.empty();
  anteriores.memoria = anteriores.memoria || gravarMemoria_;
  adiados_.insert(resultado.contrato);
  if (!adiar_) Concluir();
}

void TnGravacaoCalculo::Concluir() {
  adiados_.clear();
  // Each lot forgets its rows also when it fails: the others are dropped too.
  try {
    itens_.Gravar();
    for (auto& [colunas, lote] : impostos_) lote->Gravar();
    funcPer_.Gravar();
    if (irrf_) irrf_->Concluir();
  } catch (...) {
    Descartar();
    throw;
  }
}

void TnGravacaoCalculo::Descartar() {
  adiados_.clear();
  itens_.Descartar();
  for (auto& [colunas, lote] : impostos_) lote->Descartar();
  funcPer_.Descartar();
  if (irrf_) irrf_->Descartar();
}

TnGravacaoCalculo::TnAnteriores& TnGravacaoCalculo::Anteriores(int contrato) {
  auto it = anteriores_.find(contrato);
  if (it == anteriores_.end())
    throw std::logic_error("Contrato " + std::to_string(contrato) + " fora da gravação do período");
  return it->second;
}

void TnGravacaoCalculo::LerAnteriores(const std::vector<int>& contratos) {
  if (contratos.empty()) return;
  std::tie(primeiro_, ultimo_) = FaixaDosContratos(contratos);
  for (int contrato : contratos) anteriores_[contrato];
  irrf_ = std::make_unique<TnGravacaoIRRFCalculo>(conexao_, periodo_, primeiro_, ultimo_);
  LerItensAnteriores();
  LerSequencias("IMPOSTOCALCULO", &TnAnteriores::imposto, &TnAnteriores::seqImposto);
  LerFuncPerAnteriores();
  LerPensoesAnteriores();
  LerFeriasDescontadasAnteriores();
  if (gravarMemoria_) LerSequencias("MEMORIACALCULO", &TnAnteriores::memoria, &TnAnteriores::seqMemoria);
}

// Calculated rows are replaced; a pay item the user typed keeps its row.
void TnGravacaoCalculo::LerItensAnteriores() {
  auto ds = conexao_.Abrir(
      "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, ORIGEMDADO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro_}, {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next()) {
    auto it = anteriores_.find(ds->Fields(0).ComoInteger());
    if (it == anteriores_.end()) continue;
    const TnField& origem = ds->Fields(2);
    if (!origem.EhNulo() && origem.ComoInteger() == kOrigemAutomatico) it->second.calculados = true;
    else it->second.digitados.insert(ds->Fields(1).ComoInteger());
  }
}

// Whether each contract has rows of the table in the period, and the highest
// SEQ of its rows of the other periods (SEQ numbers a contract's rows across
// periods).
void TnGravacaoCalculo::LerSequencias(const char* tabela, bool TnAnteriores::*temNoPeriodo,
                                      int TnAnteriores::*maiorSeq) {
  const TnParametros p{{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro_}, {"CF", ultimo_}};
  const std::string deTabela = std::string(" FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR BETWEEN :CI AND :CF AND ";
  auto noPeriodo = conexao_.Abrir("SELECT DISTINCT CODIGOFUNCCONTR" + deTabela + "CODIGOPERCALCULO = :P", p);
  for (noPeriodo->First(); !noPeriodo->Eof(); noPeriodo->Next())
    if (auto it = anteriores_.find(noPeriodo->Fields(0).ComoInteger()); it != anteriores_.end())
      it->second.*temNoPeriodo = true;
  auto outros = conexao_.Abrir("SELECT CODIGOFUNCCONTR, MAX(SEQ)" + deTabela +
                                   "(CODIGOPERCALCULO IS NULL OR CODIGOPERCALCULO <> :P) GROUP BY CODIGOFUNCCONTR",
                               p);
  for (outros->First(); !outros->Eof(); outros->Next())
    if (auto it = anteriores_.find(outros->Fields(0).ComoInteger()); it != anteriores_.end())
      it->second.*maiorSeq = outros->Fields(1).EhNulo() ? 0 : outros->Fields(1).ComoInteger();
}

void TnGravacaoCalculo::LerFuncPerAnteriores() {
  auto ds = conexao_.Abrir(
      "SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro_}, {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (auto it = anteriores_.find(ds->Fields(0).ComoInteger()); it != anteriores_.end()) it->second.funcPer = true;
}

void TnGravacaoCalculo::LerFeriasDescontadasAnteriores() {
  auto ds = conexao_.Abrir(
      "SELECT DISTINCT CODIGOFUNCCONTR FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF AND ORIGEMDADO = 1",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro_}, {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (auto it = anteriores_.find(ds->Fields(0).ComoInteger()); it != anteriores_.end())
      it->second.feriasDescontadas = true;
}

// The month's deductions of its vacation receipts replace the calculated
// ones; the rows the user typed stay (the calculation used them).
void TnGravacaoCalculo::GravarFeriasDescontadas(const TnResultadoContrato& r, const TnAnteriores& anteriores) {
  if (anteriores.feriasDescontadas)
    conexao_.Executar(
        "DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
        "ORIGEMDADO = 1",
        {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}});
  for (const TnEventoDescontadoFerias& d : r.feriasDescontadas)
    conexao_.Executar(
        "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
        "CODIGOEVENTO, SEQRECIBOFERIAS, SEQ, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:E, :P, :C, "
        ":DI, :DF, :EV, :S, 1, :B, :R, :V, :O)",
        {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}, {"DI", d.inicioPeriodo},
         {"DF", d.inicioFerias}, {"EV", d.codigoEvento}, {"S", d.seq}, {"B", d.base.Arredondar(9)},
         {"R", d.referencia.Arredondar(2)}, {"V", d.valor}, {"O", kOrigemAutomatico}});
}

// SEQ numbers a beneficiary's rows across calculations; a contract without
// rows has none of its own to replace. The numbers stay as read: a writing
// undone by its savepoint and made again takes the same ones.
void TnGravacaoCalculo::LerPensoesAnteriores() {
  auto ds = conexao_.Abrir(
      "SELECT CODIGOFUNCCONTR, CODIGOBENEF, MAX(SEQ) FROM CALCULOPENSAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF GROUP BY CODIGOFUNCCONTR, CODIGOBENEF",
      {{"E", periodo_.empresa}, {"CI", primeiro_}, {"CF", ultimo_}});
  for (ds->First(); !ds->Eof(); ds->Next())
    if (auto it = anteriores_.find(ds->Fields(0).ComoInteger()); it != anteriores_.end()) {
      it->second.pensoes = true;
      it->second.seqPensao[ds->Fields(1).ComoInteger()] = ds->Fields(2).EhNulo() ? 0 : ds->Fields(2).ComoInteger();
    }
}

void TnGravacaoCalculo::GravarItens(const TnResultadoContrato& r, const TnAnteriores& anteriores) {
  if (anteriores.calculados)
    conexao_.Executar(
        "DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
        "ORIGEMDADO = 1",
        {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}});
  const TnDataHora agora = TnDataHora::Agora();
  // The figures of formulas 61 and 71 for the averages; null without them.
  const auto paraMedia = [](const std::optional<TnDecimal>& v) { return v ? TnValor(*v) : TnValor(); };
  for (const auto& item : r.itens) {
    if (!item.gravar || anteriores.digitados.count(item.codigo)) continue;
    itens_.Acrescentar({periodo_.empresa, periodo_.periodo, r.contrato, item.codigo, item.base.Arredondar(9),
                        item.referencia, item.valor, kOrigemAutomatico, usuario_, agora, paraMedia(item.horaMedia),
                        paraMedia(item.valorMedia)});
  }
}

// One row per contract and period; SEQ numbers the contract's rows across
// periods.
void TnGravacaoCalculo::GravarImpostos(const TnDadosContrato& d, const TnResultadoContrato& r,
                                       const TnAnteriores& anteriores) {
  if (anteriores.imposto)
    conexao_.Executar(
        "DELETE FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C",
        {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}});
  const auto& imp = r.impostos;
  const auto& enc = imp.encargos;
  const bool adiantamento13 = RegimeDoTipo(periodo_.tipoCalc) == TnRegimeCalculo::PrimeiraParcela13;
  const TnPISContrato pis = PIS(d, imp);
  // The worker's and the employer's INSS, the FGTS, the family allowance,
  // the third parties and the PIS, on the month's columns or the 13th
  // salary's; a figure that is zero is left to its column's default, so that
  // a row binds only what it has.
  std::pair<const char*, TnDecimal> figuras[] = {
      {"BASEFGTSNORM", imp.baseFGTS},
      {"VALORFGTSNORM", imp.valorFGTS},
      {"BASEFGTS13", imp.baseFGTS13},
      {"VALORFGTS13", imp.valorFGTS13},
      {"BASEFGTS13ADTO", adiantamento13 ? imp.baseFGTS13 : TnDecimal()},
      {"REMUNERACAO", imp.remuneracao},
      {"SALINSSFIXO", imp.baseINSS},
      {"BASEINSSFUNC", imp.baseINSS},
      {"VALORINSS", imp.valorINSS},
      {"BASEINSS13FUNC", imp.baseINSS13},
      {"VALORINSS13", imp.valorINSS13},
      {"BASEINSSEMP", imp.encargos13 ? TnDecimal() : enc.base},
      {"BASEINSS13EMP", imp.encargos13 ? enc.base : TnDecimal()},
      {"SALFAMILIA", imp.salarioFamilia},
      {"INSSPARTEEMP", enc.empresa},
      {"INSSENTFINANC", enc.entidadeFinanceira},
      {"INSSPARTESAT", enc.rat},
      {"ACRESFAP", enc.acrescimoFAP},
      {"INSSPARTETERC", enc.terceiros},
      {"BASEPISNORM", pis.decimo13 ? TnDecimal() : pis.base},
      {"VALORPISNORM", pis.decimo13 ? TnDecimal() : pis.valor},
      {"BASEPIS13", pis.decimo13 ? pis.base : TnDecimal()},
      {"VALORPIS13", pis.decimo13 ? pis.valor : TnDecimal()},
  };
  std::vector<std::string> colunas = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOPERCALCULO", "SEQ", "CODIGOESTAB",
                                      "ORIGEMDADO"};
  TnValores valores = {periodo_.empresa, r.contrato, periodo_.periodo, anteriores.seqImposto + 1, d.codigoEstab,
                       kOrigemAutomatico};
  const auto figura = [&](const char* coluna, const TnDecimal& valor) {
    if (valor.EhZero()) return;
    colunas.emplace_back(coluna);
    valores.emplace_back(valor);
  };
  for (const auto& [coluna, valor] : figuras) figura(coluna, valor);
  for (const auto& [codigo, valor] : enc.porEntidade)
    if (const TnEntidadeTerceiro* t = EntidadeTerceiro(codigo)) figura(t->coluna, valor);
  // Rows of the same columns wait together.
  std::string chave;
  for (const std::string& c : colunas) chave += c + ",";
  auto lote = impostos_.find(chave);
  if (lote == impostos_.end())
    lote = impostos_.emplace(chave, std::make_unique<TnInsercaoLote>(conexao_, "IMPOSTOCALCULO", colunas)).first;
  lote->second->Acrescentar(std::move(valores));
}

// The contract's row of the period, with the history rows the calculation
// used; a row already there keeps its other columns.
void TnGravacaoCalculo::GravarFuncPerCalculo(const TnDadosContrato& d, const TnAnteriores& anteriores) {
  if (seqCalculo_ == 0) {
    auto ds = conexao_.Abrir("SELECT COALESCE(MAX(SEQCALCULO), 0) + 1 AS SEQ FROM FUNCPERCALCULO");
    seqCalculo_ = ds->FieldByName("SEQ").ComoInt64();
  }
  const TnData adm = d.dataAdm;
  TnParametros p{{"E", periodo_.empresa},
                 {"P", periodo_.periodo},
                 {"C", d.contrato},
                 {"DC", d.dataCargo.EhZero() ? adm : d.dataCargo},
                 {"DE", d.dataEscala.EhZero() ? adm : d.dataEscala},
                 {"DL", d.dataLocal.EhZero() ? adm : d.dataLocal},
                 {"DS", d.dataSalario.EhZero() ? adm : d.dataSalario},
                 {"DP", d.dataPgto},
                 {"SQ", seqCalculo_},
                 {"U", usuario_},
                 {"H", TnDataHora::Agora()},
                 {"SS", d.seqSalario}};
  // A row already there keeps its other columns.
  const bool atualizada =
      anteriores.funcPer &&
      conexao_.Executar(
          "UPDATE FUNCPERCALCULO SET DATACARGO = :DC, DATAESCALA = :DE, DATALOCAL = :DL, DATASALARIO = :DS, "
          "DATAPGTOFOLHA = :DP, SEQCALCULO = :SQ, CODIGOUSUARIO = :U, DATAHORALCTO = :H, ORIGEMDADO = 1, "
          "SEQFUNCSALARIO = :SS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C",
          p) > 0;
  if (atualizada) return;
  funcPer_.Acrescentar({periodo_.empresa, periodo_.periodo, d.contrato, p.Procurar("DC")->valor, p.Procurar("DE")->valor,
                        p.Procurar("DL")->valor, p.Procurar("DS")->valor, d.dataPgto, std::string("1"), seqCalculo_,
                        usuario_, p.Procurar("H")->valor, 1, 1, d.seqSalario});
}

// The monthly calculation's own rows are those of its period that no
// receipt (vacation, termination, intermittent convocation) paid; the rows the
// user typed (ORIGEMDADO 2) and other calculations' stay. Each beneficiary's
// row takes the next SEQ of its rows.
void TnGravacaoCalculo::GravarPensoes(const TnDadosContrato& d, const TnResultadoContrato& r,
                                      const TnAnteriores& anteriores) {
  if (anteriores.pensoes)
    conexao_.Executar(
        "DELETE FROM CALCULOPENSAO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = :P AND "
        "ORIGEMDADO = 1 AND DATAINICIALFERIAS IS NULL AND SEQRECIBOFERIAS IS NULL AND COALESCE(COMPLEMENTAR, 0) = 0 "
        "AND RESILICAOSEQ IS NULL AND CODIGOCONVOCACAO IS NULL AND SEQRECIBOINTERMITENTE IS NULL",
        {{"E", periodo_.empresa}, {"C", r.contrato}, {"P", periodo_.periodo}});
  const TnData pagamento = d.dataPgto.EhZero() ? periodo_.dataPgto : d.dataPgto;
  for (const TnPensaoCalculada& pensao : r.pensoes) {
    const auto anterior = anteriores.seqPensao.find(pensao.beneficiario);
    const int seq = (anterior == anteriores.seqPensao.end() ? 0 : anterior->second) + 1;
    conexao_.Executar(
        "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, SEQ, CODIGOPERCALCULO, VALORPENSAO, "
        "DATAPGTO, ORIGEMDADO, CODIGOTIPOCALC, COMPET) VALUES (:E, :C, :B, :S, :P, :V, :DP, :O, :T, :CP)",
        {{"E", periodo_.empresa}, {"C", r.contrato}, {"B", pensao.beneficiario}, {"S", seq}, {"P", periodo_.periodo},
         {"V", pensao.valor}, {"DP", pagamento}, {"O", kOrigemAutomatico}, {"T", periodo_.tipoCalc},
         {"CP", DataOuNulo(periodo_.compet)}});
  }
}

void TnGravacaoCalculo::GravarMemoria(const TnResultadoContrato& r, const TnAnteriores& anteriores) {
  if (anteriores.memoria)
    conexao_.Executar(
        "DELETE FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = :P",
        {{"E", periodo_.empresa}, {"C", r.contrato}, {"P", periodo_.periodo}});
  int seq = anteriores.seqMemoria;
  int id = 0;
  for (const auto& linha : r.memoria) {
    conexao_.Executar(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA) VALUES (:E, :C, :S, :P, :T, :CP, :EV, :ID, :V, :DF)",
        {{"E", periodo_.empresa}, {"C", r.contrato}, {"S", ++seq}, {"P", periodo_.periodo}, {"T", periodo_.tipoCalc},
         {"CP", DataOuNulo(periodo_.compet)}, {"EV", linha.codigoEvento}, {"ID", ++id}, {"V", linha.valor.Arredondar(9)},
         {"DF", Cortar(linha.descricao, kTamanhoDescricaoMemoria)}});
  }
}

}  // namespace payroll
