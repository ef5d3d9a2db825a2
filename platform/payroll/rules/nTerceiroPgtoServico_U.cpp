#include "nTerceiroPgtoServico_U.h"

#include <exception>
#include <map>
#include <string>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/payroll/legal/nContribuicaoAquisicaoRural_U.h"
#include "platform/payroll/legal/nImpostosFolha_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr const char* kCondicaoLinhas =
    " WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOTERC = :PCODIGOTERC AND COMPET = :PCOMPET AND SEQ = :PSEQ";

// The lines the calculator owns besides the base ones: written again on
// every run.
constexpr int kServicosCalculados[] = {kServicoIRRF,   kServicoCPRural,  kServicoRATRural,  kServicoSENARRural,
                                       kServicoINSS,   kServicoBaseINSS, kServicoBaseIRRF, kServicoDeducaoINSS};

TnParametros ParametrosLinhas(const TnChaveTerceiroPgto& p) {
  return {{"PCODIGOEMPRESA", p.codigoEmpresa}, {"PCODIGOTERC", p.codigoTerc}, {"PCOMPET", p.compet}, {"PSEQ", p.seq}};
}

int InteiroDoTexto(const std::string& texto) {
  const std::string_view t = ApararEspacos(texto);
  return t.empty() ? 0 : std::stoi(std::string(t));
}

int InteiroOuZeroCalc(const TnField& f) { return f.EhNulo() ? 0 : static_cast<int>(f.ComoInteger()); }
TnDecimal DecimalOuZeroCalc(const TnField& f) { return f.EhNulo() ? TnDecimal::DeUnidades(0, 2) : f.ComoDecimal(); }

bool EhCompraRural(int origem) { return origem == 2 || origem == 10; }

// A social-security base incidence: not informed, or 11 to 29.
bool IncideCP(const TnField& f) { return f.EhNulo() || (f.ComoInteger() >= 11 && f.ComoInteger() <= 29); }
// An income-tax taxed incidence: not informed, or 11 to 19.
bool IncideIRRF(const TnField& f) { return f.EhNulo() || (f.ComoInteger() >= 11 && f.ComoInteger() <= 19); }

}  // namespace

TnruvOTerceiroPgtoServico& CalcularTerceiroPgtoServico() {
  static TnruvOTerceiroPgtoServico calculadora;
  return calculadora;
}

void TnruvOTerceiroPgtoServico::Configurar(TnDMConexao& conexao, int /*tipo*/, const std::string& codigoEmpresa,
                                           const std::string& codigoTerc, int /*quantidade*/, TnData competInicial,
                                           TnData /*competFinal*/, int seq, const std::string& codigoEstab) {
  conexao_ = &conexao;
  pgto_ = {.codigoEmpresa = InteiroDoTexto(codigoEmpresa),
           .codigoTerc = InteiroDoTexto(codigoTerc),
           .compet = competInicial,
           .seq = seq};
  codigoEstab_ = InteiroDoTexto(codigoEstab);
  mensagem_.clear();
}

void TnruvOTerceiroPgtoServico::CriarServicoBase() { Executar(&TnruvOTerceiroPgtoServico::PassoBase); }
void TnruvOTerceiroPgtoServico::CriarServicos() { Executar(&TnruvOTerceiroPgtoServico::PassoServicos); }

// A failure is the message; the statements already run stay with the
// caller's transaction, which its failure rolls back.
void TnruvOTerceiroPgtoServico::Executar(void (TnruvOTerceiroPgtoServico::*passo)()) {
  mensagem_.clear();
  if (!conexao_) {
    mensagem_ = "Calculadora de serviços de terceiros não configurada.";
    return;
  }
  try {
    (this->*passo)();
  } catch (const std::exception& e) {
    mensagem_ = e.what();
  }
}

void TnruvOTerceiroPgtoServico::EscreverLinha(int servico, const TnDecimal& valor) {
  TnParametros p = ParametrosLinhas(pgto_);
  p.Adicionar("PSERVICO", servico);
  conexao_->Executar(std::string("DELETE FROM TERCEIROPGTOSERVICO") + kCondicaoLinhas + " AND CODIGOSERVICO = :PSERVICO",
                     p);
  p.Adicionar("PVALOR", ArredondarCentavos(valor))
      .Adicionar("PUSUARIO", static_cast<std::int16_t>(PegarCodigoUsuario()))
      .Adicionar("PAGORA", TnDataHora::Agora());
  conexao_->Executar(
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, VALORRETIDO, "
      "COMPENSACAOSEFIP, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:PCODIGOEMPRESA, :PCODIGOTERC, :PCOMPET, "
      ":PSEQ, :PSERVICO, :PVALOR, 0, 0, :PUSUARIO, :PAGORA, 1)",
      p);
}

void TnruvOTerceiroPgtoServico::PassoBase() {
  TnParametros p = ParametrosLinhas(pgto_);
  p.Adicionar("PDE", kServicoBaseDe).Adicionar("PATE", kServicoBaseAte);
  conexao_->Executar(std::string("DELETE FROM TERCEIROPGTOSERVICO") + kCondicaoLinhas +
                         " AND CODIGOSERVICO BETWEEN :PDE AND :PATE",
                     p);
  auto pagamento =
      conexao_->Abrir(std::string("SELECT VALORORIGEMGPS FROM TERCEIROPGTO") + kCondicaoLinhas, ParametrosLinhas(pgto_));
  if (pagamento->IsEmpty()) throw std::runtime_error("Pagamento de terceiro não encontrado.");
  EscreverLinha(kServicoBaseDe, DecimalOuZeroCalc(pagamento->FieldByName("VALORORIGEMGPS")));
}

// The fixed services in force and the variable ones set their values; the
// company's services in force are added at 0 when the payment lacks them.
void TnruvOTerceiroPgtoServico::EscreverLinhasDoUsuario() {
  const TnParametros vigencia{{"E", pgto_.codigoEmpresa}, {"T", pgto_.codigoTerc}, {"C", pgto_.compet}};
  auto fixos = conexao_->Abrir(
      "SELECT CODIGOSERVICO, VALOR FROM TERCEIROSERVICOFIXO WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T "
      "AND COMPETINICIAL <= :C AND (COMPETFINAL IS NULL OR COMPETFINAL >= :C) ORDER BY CODIGOSERVICO, COMPETINICIAL",
      vigencia);
  std::map<int, TnDecimal> valores;
  for (fixos->First(); !fixos->Eof(); fixos->Next())
    valores[InteiroOuZeroCalc(fixos->FieldByName("CODIGOSERVICO"))] = DecimalOuZeroCalc(fixos->FieldByName("VALOR"));
  if (TerceiroUsaServicoVariavel(*conexao_, pgto_.codigoTerc)) {
    auto variaveis = conexao_->Abrir(std::string("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICOVARIAVEL") +
                                         kCondicaoLinhas,
                                     ParametrosLinhas(pgto_));
    for (variaveis->First(); !variaveis->Eof(); variaveis->Next())
      valores[InteiroOuZeroCalc(variaveis->FieldByName("CODIGOSERVICO"))] =
          DecimalOuZeroCalc(variaveis->FieldByName("VALOR"));
  }
  for (const auto& [servico, valor] : valores) EscreverLinha(servico, valor);
  auto daEmpresa = conexao_->Abrir(
      "SELECT DISTINCT CODIGOSERVICO FROM SERVICOTERCEMP WHERE CODIGOEMPRESA = :E AND COMPETINICIAL <= :C "
      "AND (COMPETFINAL IS NULL OR COMPETFINAL >= :C)",
      {{"E", pgto_.codigoEmpresa}, {"C", pgto_.compet}});
  for (daEmpresa->First(); !daEmpresa->Eof(); daEmpresa->Next()) {
    const int servico = InteiroOuZeroCalc(daEmpresa->FieldByName("CODIGOSERVICO"));
    if (valores.count(servico)) continue;
    TnParametros p = ParametrosLinhas(pgto_);
    p.Adicionar("PSERVICO", servico);
    auto existe = conexao_->Abrir(std::string("SELECT COUNT(*) FROM TERCEIROPGTOSERVICO") + kCondicaoLinhas +
                                      " AND CODIGOSERVICO = :PSERVICO",
                                  p);
    if (existe->Valor(0).ComoInteger() == 0) EscreverLinha(servico, TnDecimal::DeUnidades(0, 2));
  }
}

void TnruvOTerceiroPgtoServico::PassoServicos() {
  auto pagamento = conexao_->Abrir(
      std::string("SELECT GPSORIGEM, DATAPGTO, VALORDEDUZIRINSSCARNE, NUMERODEPENDIR, TIPOPAGAMENTO, INDOPCCP, "
                  "VALORORIGEMGPS FROM TERCEIROPGTO") +
          kCondicaoLinhas,
      ParametrosLinhas(pgto_));
  if (pagamento->IsEmpty()) throw std::runtime_error("Pagamento de terceiro não encontrado.");
  const int origem = InteiroOuZeroCalc(pagamento->FieldByName("GPSORIGEM"));
  const TnField& data = pagamento->FieldByName("DATAPGTO");
  const TnData dataPgto = data.EhNulo() ? pgto_.compet.FimDoMes() : data.ComoData();
  const int dependentes = bookkeeping::TneSocialUtil::EhLeiauteSimplificado01_02_00(pgto_.codigoEmpresa)
                              ? DependentesIRTerceiro(*conexao_, pgto_.codigoTerc, pgto_.compet)
                              : InteiroOuZeroCalc(pagamento->FieldByName("NUMERODEPENDIR"));
  TnParametros p = ParametrosLinhas(pgto_);
  p.Adicionar("PDE", kServicoBaseDe).Adicionar("PATE", kServicoBaseAte);
  auto temBase = conexao_->Abrir(std::string("SELECT COUNT(*) FROM TERCEIROPGTOSERVICO") + kCondicaoLinhas +
                                     " AND CODIGOSERVICO BETWEEN :PDE AND :PATE",
                                 p);
  if (temBase->Valor(0).ComoInteger() == 0)
    EscreverLinha(kServicoBaseDe, DecimalOuZeroCalc(pagamento->FieldByName("VALORORIGEMGPS")));
  for (int servico : kServicosCalculados) {
    TnParametros q = ParametrosLinhas(pgto_);
    q.Adicionar("PSERVICO", servico);
    conexao_->Executar(std::string("DELETE FROM TERCEIROPGTOSERVICO") + kCondicaoLinhas +
                           " AND CODIGOSERVICO = :PSERVICO",
                       q);
  }
  EscreverLinhasDoUsuario();
  if (EhCompraRural(origem))
    CalcularRural(origem, PegarValorBrutoTerceiroPgto(*conexao_, pgto_), InteiroOuZeroCalc(pagamento->FieldByName("TIPOPAGAMENTO")),
                  pagamento->FieldByName("INDOPCCP").EhNulo() ? kOpcaoCPComercializacao
                                                              : InteiroOuZeroCalc(pagamento->FieldByName("INDOPCCP")));
  else
    CalcularAutonomo(origem, dataPgto, DecimalOuZeroCalc(pagamento->FieldByName("VALORDEDUZIRINSSCARNE")), dependentes);
}

void TnruvOTerceiroPgtoServico::CalcularAutonomo(int /*origem*/, TnData dataPgto, const TnDecimal& deduzirCarne,
                                                 int dependentes) {
  auto linhas = conexao_->Abrir(
      "SELECT L.CODIGOSERVICO, L.VALOR, L.VALORRETIDO, S.TIPOEVENTO, S.INCIDESOCIALCP, S.INCIDESOCIALIRRF "
      "FROM TERCEIROPGTOSERVICO L LEFT JOIN SERVICOTERC S ON S.CODIGOSERVICO = L.CODIGOSERVICO "
      "WHERE L.CODIGOEMPRESA = :PCODIGOEMPRESA AND L.CODIGOTERC = :PCODIGOTERC AND L.COMPET = :PCOMPET "
      "AND L.SEQ = :PSEQ",
      ParametrosLinhas(pgto_));
  TnDecimal baseCP, rendimentos;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const int servico = InteiroOuZeroCalc(linhas->FieldByName("CODIGOSERVICO"));
    const bool base = servico >= kServicoBaseDe && servico <= kServicoBrutoAte;
    if (!base && InteiroOuZeroCalc(linhas->FieldByName("TIPOEVENTO")) != 1) continue;
    const TnDecimal valor = DecimalOuZeroCalc(linhas->FieldByName("VALOR"));
    if (IncideCP(linhas->FieldByName("INCIDESOCIALCP"))) baseCP = baseCP + valor;
    if (IncideIRRF(linhas->FieldByName("INCIDESOCIALIRRF"))) rendimentos = rendimentos + valor;
  }
  const TnTabelaINSS tabela =
      CarregarTabelaINSS(*conexao_, CodigoTabINSSDaCategoria(*conexao_), pgto_.compet);
  const TnDecimal teto = tabela.faixas.empty() ? baseCP : tabela.faixas.back().ate;
  const TnDecimal baseINSS = baseCP > teto ? teto : baseCP;
  TnDecimal inss = CalcularINSSContribuinteIndividual(tabela, baseINSS) - deduzirCarne;
  if (inss.Sinal() < 0) inss = TnDecimal::DeUnidades(0, 2);
  EscreverLinha(kServicoBaseINSS, baseINSS);
  EscreverLinha(kServicoINSS, inss);
  EscreverLinha(kServicoDeducaoINSS, inss);
  const TnIRRetidoTerc irrf =
      PegarValorIRRetidoTerc(*conexao_, {.dataPgto = dataPgto,
                                         .rendimentos = rendimentos,
                                         .pensao = PegarValorTerceiroPgtoServico(*conexao_, pgto_, kServicoPensao),
                                         .deducaoINSS = inss,
                                         .dependentes = dependentes});
  EscreverLinha(kServicoBaseIRRF, irrf.base);
  EscreverLinha(kServicoIRRF, irrf.imposto);
  TnParametros p = ParametrosLinhas(pgto_);
  p.Adicionar("PFAIXA", static_cast<std::int16_t>(irrf.faixa));
  conexao_->Executar(std::string("UPDATE TERCEIROPGTO SET FAIXAIRRF = :PFAIXA") + kCondicaoLinhas, p);
  if (sincronizarIRRF_) RegistrarIRRF(irrf.imposto, dataPgto);
}

void TnruvOTerceiroPgtoServico::CalcularRural(int origem, const TnDecimal& bruto, int tipoPagamento, int indOpcCP) {
  EscreverLinha(kServicoCPRural, CalcularValorCpEmpPagamento(bruto, pgto_.compet, tipoPagamento, indOpcCP));
  EscreverLinha(kServicoRATRural, CalcularValorRATPagamento(bruto, tipoPagamento, indOpcCP));
  EscreverLinha(kServicoSENARRural, CalcularValorSENARPagamento(pgto_.compet, origem, bruto, tipoPagamento, indOpcCP));
}

// The payment's IRRF for the eSocial grouping of revenue code 588: one row
// of the third party's CPF, monthly income (incidence 11), not an RRA.
void TnruvOTerceiroPgtoServico::RegistrarIRRF(const TnDecimal& irrf, TnData dataPgto) {
  conexao_->Executar(std::string("DELETE FROM TERCEIROPGTOIRRF") + kCondicaoLinhas, ParametrosLinhas(pgto_));
  if (irrf.Sinal() <= 0) return;
  auto terceiro = conexao_->Abrir("SELECT CPFTERC FROM TERCEIRO WHERE CODIGOTERC = :T", {{"T", pgto_.codigoTerc}});
  if (terceiro->IsEmpty() || terceiro->Valor(0).EhNulo()) return;
  TnParametros p = ParametrosLinhas(pgto_);
  p.Adicionar("PCPF", terceiro->Valor(0).ComoString()).Adicionar("PDATA", dataPgto).Adicionar("PVALOR", ArredondarCentavos(irrf));
  conexao_->Executar(
      "INSERT INTO TERCEIROPGTOIRRF (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, INDRRA, CPF, DATAPGTO, INCIDESOCIALIRRF, "
      "VALOR) VALUES (:PCODIGOEMPRESA, :PCODIGOTERC, :PCOMPET, :PSEQ, 'N', :PCPF, :PDATA, 11, :PVALOR)",
      p);
}

}  // namespace payroll
