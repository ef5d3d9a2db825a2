/*
 * Brings the rows that depend on a third-party payment back in line with its figures. The steps
 * share the connection's transaction and one calculator, which is configured for the payment
 * before each run and asked for its message afterwards. The alimony and IRRF steps take their
 * amounts from the service lines as they stand, so they depend on the lines written before them.
 * Each step can be called by itself; a caller that wants several undone together opens its own
 * transaction around them.
 */
#include "nRecalculoTerceiroPgto_U.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "platform/bookkeeping/nLeiauteOpcaoSistema_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"
#include "platform/payroll/rules/nTerceiroPgtoServico_U.h"

namespace corvane {

using namespace fw;
using payroll::TnChaveTerceiroPgto;

namespace {

// Stops short of the sequence because its column differs: SEQ in TERCEIROPGTO and
// TERCEIROPGTOSERVICO, but SEQTERCEIROPGTO in CALCULOPENSAOTERC, where SEQ numbers the
// distribution row. Each statement adds its own sequence test, without which it would reach the
// third party's other payments of the month.
constexpr const char* kCondicaoPagamentoTerc =
    " WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOTERC = :PCODIGOTERC AND COMPET = :PCOMPET";

TnParametros ParametrosPagamentoTerc(const TnChaveTerceiroPgto& p) {
  return {{"PCODIGOEMPRESA", p.codigoEmpresa}, {"PCODIGOTERC", p.codigoTerc}, {"PCOMPET", p.compet}, {"PSEQ", p.seq}};
}

// A null field reads as 0, so a key part not yet filled in becomes 0 instead of an error.
int InteiroDoCampoRecalculo(const TnField& f) { return f.EhNulo() ? 0 : static_cast<int>(f.ComoInteger()); }

// Transaction 1 for one step (a level of the caller's when one is open):
// rolled back when the step leaves without confirming it.
class TnTransacaoPasso {
 public:
  explicit TnTransacaoPasso(TnDMConexao& conexao) : conexao_(conexao) { conexao_.StartTransaction(); }
  ~TnTransacaoPasso() {
    // Runs on an early exit or an exception, as long as Confirmar has not finished.
    if (!confirmada_) conexao_.RollBack();
  }
  // A copy would end the same transaction a second time in its own destructor.
  TnTransacaoPasso(const TnTransacaoPasso&) = delete;
  TnTransacaoPasso& operator=(const TnTransacaoPasso&) = delete;
  void Confirmar() {
    conexao_.Commit();
    // Set only after Commit returns, so a commit that throws still ends in the rollback.
    confirmada_ = true;
  }

 private:
  TnDMConexao& conexao_;
  bool confirmada_ = false;
};

// An exception from the step skips Confirmar and goes on to the caller after the rollback. A plain
// return inside the step ends only the step, and what it wrote is committed.
template <class F>
void NaTransacao(TnDMConexao& conexao, F&& passo) {
  TnTransacaoPasso transacao(conexao);
  passo();
  transacao.Confirmar();
}

void ConfigurarCalculadora(TnDMConexao& conexao, const TnPagamentoTerceiro& pgto) {
  // The competence is passed twice and the sequence given, which ties the run to this one payment.
  // The calculator keeps this setup, so it has to be renewed before a run for another payment.
  payroll::CalcularTerceiroPgtoServico().Configurar(
      conexao, 0, std::to_string(pgto.chave.codigoEmpresa), std::to_string(pgto.chave.codigoTerc), 1,
      pgto.chave.compet, pgto.chave.compet, pgto.chave.seq, std::to_string(pgto.codigoEstab));
}

void LevantarMensagemCalculadora() {
  const std::string mensagem = payroll::CalcularTerceiroPgtoServico().Mensagem();
  // The calculator reports a refusal as text, not as an exception. A message of blanks and line
  // breaks alone counts as success.
  if (mensagem.find_first_not_of(" \t\r\n") != std::string::npos) throw std::runtime_error(mensagem);
}

// Removes the rows of all the payment's beneficiaries, whatever their own SEQ.
void ExcluirPensaoDoPagamento(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto) {
  conexao.Executar(std::string("DELETE FROM CALCULOPENSAOTERC") + kCondicaoPagamentoTerc +
                       " AND SEQTERCEIROPGTO = :PSEQ",
                   ParametrosPagamentoTerc(pgto));
}

// The alimony line 9053 with its value, when the payment and the service exist.
void GravarLinhaPensao(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto, const TnDecimal& valor) {
  // A missing payment or a missing service 9053 ends the method silently, with nothing written.
  if (conexao.Abrir(std::string("SELECT 1 FROM TERCEIROPGTO") + kCondicaoPagamentoTerc + " AND SEQ = :PSEQ",
                    ParametrosPagamentoTerc(pgto))
          ->IsEmpty() ||
      conexao.Abrir("SELECT 1 FROM SERVICOTERC WHERE CODIGOSERVICO = :S", {{"S", payroll::kServicoPensao}})->IsEmpty())
    return;
  TnParametros p = ParametrosPagamentoTerc(pgto);
  p.Adicionar("PSERVICO", payroll::kServicoPensao).Adicionar("PVALOR", valor);
  // The update comes first and its row count decides: 1 means the line existed and the work is
  // done, 0 leads to the insert. An existing line also loses its withheld value and its process
  // code.
  const std::int64_t alteradas = conexao.Executar(
      std::string("UPDATE TERCEIROPGTOSERVICO SET VALOR = :PVALOR, VALORRETIDO = 0, CODIGOPROCESSOJUDADM = NULL") +
          kCondicaoPagamentoTerc + " AND SEQ = :PSEQ AND CODIGOSERVICO = :PSERVICO",
      p);
  if (alteradas > 0) return;
  p.Adicionar("PAGORA", TnDataHora::Agora());
  conexao.Executar(
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, VALORRETIDO, "
      "COMPENSACAOSEFIP, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:PCODIGOEMPRESA, :PCODIGOTERC, :PCOMPET, "
      ":PSEQ, :PSERVICO, :PVALOR, 0, 0, 0, :PAGORA, 1)",
      p);
}

// The single beneficiary's row: the payment's rows deleted and the one row
// of the beneficiary in force inserted, in one transaction.
void GravarPensaoBeneficiarioUnico(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto, const TnDecimal& valor) {
  // In force means started by the competence and not ended before the month's last day. For
  // 01/05/2025, a beneficiary ending on 31/05/2025 counts and one ending on 20/05/2025 does not.
  // Should several qualify, the lowest code is the one used.
  auto beneficiario = conexao.Abrir(
      "SELECT B.CODIGOBENEF, P.DATAPGTO, P.ORIGEMDADO FROM TERCEIROPGTO P JOIN PENSAOJUDTERC B ON "
      "B.CODIGOEMPRESA = P.CODIGOEMPRESA AND B.CODIGOTERC = P.CODIGOTERC AND B.DATAINICIAL <= P.COMPET AND "
      "(B.DATAFINAL IS NULL OR B.DATAFINAL >= :PFIM) WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND "
      "P.CODIGOTERC = :PCODIGOTERC AND P.COMPET = :PCOMPET AND P.SEQ = :PSEQ ORDER BY B.CODIGOBENEF",
      TnParametros(ParametrosPagamentoTerc(pgto)).Adicionar("PFIM", pgto.compet.FimDoMes()), 1);
  NaTransacao(conexao, [&] {
    ExcluirPensaoDoPagamento(conexao, pgto);
    // Leaves only the lambda: the deletion above is still committed, so without a beneficiary in
    // force the payment keeps no distribution row.
    if (beneficiario->IsEmpty()) return;
    TnParametros p = ParametrosPagamentoTerc(pgto);
    const TnField& origem = beneficiario->FieldByName("ORIGEMDADO");
    p.Adicionar("PBENEF", beneficiario->FieldByName("CODIGOBENEF").Valor())
        .Adicionar("PVALOR", valor)
        .Adicionar("PDATAPGTO", beneficiario->FieldByName("DATAPGTO").Valor())
        .Adicionar("PORIGEM", origem.EhNulo() ? TnValor(std::int16_t{2}) : origem.Valor());
    // PSEQ, the payment's sequence, goes to SEQTERCEIROPGTO, while the row's own SEQ is fixed at
    // 1. The payment's ORIGEMDADO is carried over, or 2 when it is null.
    conexao.Executar(
        "INSERT INTO CALCULOPENSAOTERC (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ, VALOR, "
        "DATAPGTO, ORIGEMDADO) VALUES (:PCODIGOEMPRESA, :PCODIGOTERC, :PCOMPET, :PSEQ, :PBENEF, 1, :PVALOR, "
        ":PDATAPGTO, :PORIGEM)",
        p);
  });
}

}  // namespace

void ExecutarNaTransacao(TnDMConexao& conexao, const std::function<void()>& passo) { NaTransacao(conexao, passo); }

TnPagamentoTerceiro PagamentoDaLinha(const TnClientDataSet& ds) {
  TnPagamentoTerceiro p;
  p.chave.codigoEmpresa = InteiroDoCampoRecalculo(ds.FieldByName("CODIGOEMPRESA"));
  p.chave.codigoTerc = InteiroDoCampoRecalculo(ds.FieldByName("CODIGOTERC"));
  const TnField& compet = ds.FieldByName("COMPET");
  p.chave.compet = compet.EhNulo() ? TnData() : compet.ComoData();
  p.chave.seq = InteiroDoCampoRecalculo(ds.FieldByName("SEQ"));
  // The establishment is optional: a dataset without the column leaves codigoEstab at 0, as a null
  // value does.
  if (const TnField* estab = ds.FindField("CODIGOESTAB")) p.codigoEstab = InteiroDoCampoRecalculo(*estab);
  return p;
}

void RecriarServicosBase(TnDMConexao& conexao, const TnPagamentoTerceiro& pgto) {
  TnParametros p = ParametrosPagamentoTerc(pgto.chave);
  p.Adicionar("PDE", payroll::kServicoBaseDe).Adicionar("PATE", payroll::kServicoBaseAte);
  try {
    conexao.Executar(std::string("DELETE FROM TERCEIROPGTOSERVICO") + kCondicaoPagamentoTerc +
                         " AND SEQ = :PSEQ AND (CODIGOSERVICO BETWEEN :PDE AND :PATE)",
                     p);
  } catch (const std::exception&) {
    // Replaces the database error with the fixed message. Only the deletion is covered; errors of
    // the calculator pass through unchanged.
    throw std::runtime_error(kMsgErroExcluirServicosBase);
  }
  ConfigurarCalculadora(conexao, pgto);
  payroll::CalcularTerceiroPgtoServico().CriarServicoBase();
  LevantarMensagemCalculadora();
}

void CalcularServicosTerceiro(TnDMConexao& conexao, const TnPagamentoTerceiro& pgto, bool sincronizarIRRF) {
  payroll::TnruvOTerceiroPgtoServico& calculadora = payroll::CalcularTerceiroPgtoServico();
  // The flag stays on the shared calculator until changed, so it is cleared on both ways out;
  // otherwise the next payment's run would inherit it.
  calculadora.SetSincronizarIRRF(sincronizarIRRF);
  try {
    ConfigurarCalculadora(conexao, pgto);
    calculadora.CriarServicos();
    calculadora.SetSincronizarIRRF(false);
  } catch (...) {
    calculadora.SetSincronizarIRRF(false);
    throw;
  }
  // Raised only after the flag is cleared, so a refusal cannot leave it set.
  LevantarMensagemCalculadora();
}

// Both refusals come before the first write, so a refused payment keeps its line and distribution
// as they were.
int ChecarPensaoTerceiroPgto(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto) {
  const TnDecimal pensao = payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoPensao);
  const int beneficiarios =
      payroll::PegarNumeroBeneficiadosPensaoJudicialTerc(conexao, pgto.codigoEmpresa, pgto.codigoTerc, pgto.compet);
  // Without a positive alimony the lack of a beneficiary is no error: the distribution is cleared
  // and the count answered, possibly 0.
  if (pensao.Sinal() <= 0) {
    NaTransacao(conexao, [&] { ExcluirPensaoDoPagamento(conexao, pgto); });
    return beneficiarios;
  }
  if (beneficiarios == 0) throw std::runtime_error(kMsgSemBeneficiadoPensaoTerc);
  const TnDecimal bruto = payroll::PegarValorBrutoTerceiroPgto(conexao, pgto);
  // What is left of the gross after the deductions and the alimony; exactly zero is accepted. With
  // a gross of 1.000,00, INSS of 110,00 and no other deduction, an alimony of 890,00 leaves 0,00
  // and passes, while 890,01 leaves -0,01 and is refused.
  const TnDecimal sobra = bruto - payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoOutroDesconto) -
                          payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoINSS) - pensao -
                          payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoDescontoIRRF) -
                          payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoIRRF);
  if (sobra.Sinal() < 0) throw std::runtime_error(kMsgPensaoAcimaDosProventos);
  NaTransacao(conexao, [&] { GravarLinhaPensao(conexao, pgto, pensao); });
  // With two or more beneficiaries the split is not known here, so their rows stay untouched.
  if (beneficiarios == 1) GravarPensaoBeneficiarioUnico(conexao, pgto, pensao);
  return beneficiarios;
}

int AtualizarPensaoBeneficiarioUnico(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto) {
  const TnDecimal pensao = payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoPensao);
  const int beneficiarios =
      payroll::PegarNumeroBeneficiadosPensaoJudicialTerc(conexao, pgto.codigoEmpresa, pgto.codigoTerc, pgto.compet);
  if (pensao.Sinal() <= 0)
    NaTransacao(conexao, [&] { ExcluirPensaoDoPagamento(conexao, pgto); });
  else if (beneficiarios == 1)
    GravarPensaoBeneficiarioUnico(conexao, pgto, pensao);
  return beneficiarios;
}

TnDecimal RecalcularIRRFRetido(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto, int /*codigoEmpresa*/) {
  auto pagamento = conexao.Abrir(std::string("SELECT DATAPGTO FROM TERCEIROPGTO") + kCondicaoPagamentoTerc +
                                     " AND SEQ = :PSEQ",
                                 ParametrosPagamentoTerc(pgto));
  // A payment that is not there answers 0,00 and no bracket is written.
  if (pagamento->IsEmpty()) return TnDecimal::DeUnidades(0, 2);
  const TnField& data = pagamento->FieldByName("DATAPGTO");
  // The tax follows the payment date; a payment of 05/2025 without one is taken as paid on
  // 31/05/2025. The base is read from its service line, which must therefore be up to date before
  // this call.
  const payroll::TnIRRetidoTerc irrf = payroll::PegarIRRFDaBaseTerc(
      conexao, data.EhNulo() ? pgto.compet.FimDoMes() : data.ComoData(),
      payroll::PegarValorTerceiroPgtoServico(conexao, pgto, payroll::kServicoBaseIRRF));
  NaTransacao(conexao, [&] {
    conexao.Executar(std::string("UPDATE TERCEIROPGTO SET FAIXAIRRF = :PFAIXA") + kCondicaoPagamentoTerc +
                         " AND SEQ = :PSEQ",
                     TnParametros(ParametrosPagamentoTerc(pgto)).Adicionar("PFAIXA", static_cast<std::int16_t>(irrf.faixa)));
  });
  // The tax is only answered; no service line is changed here, just the bracket.
  return irrf.imposto;
}

// One UPDATE resets both marks, so one cannot be reset without the other.
void DesmarcarEventosTerceiroPgto(TnDMConexao& conexao, const TnChaveTerceiroPgto& pgto) {
  NaTransacao(conexao, [&] {
    conexao.Executar(std::string("UPDATE TERCEIROPGTO SET GEROUTRANSACAOESOCIAL1200 = '0', "
                                 "GEROUTRANSACAOESOCIAL1210 = '0'") +
                         kCondicaoPagamentoTerc + " AND SEQ = :PSEQ",
                     ParametrosPagamentoTerc(pgto));
  });
}

std::string AvisoIncidenciasDescontinuadas(TnDMConexao& conexao, const std::vector<int>& servicos) {
  // An empty list returns before the option is consulted or a query is built without codes.
  if (servicos.empty() || !bookkeeping::EhLeiauteSimplicadoOpcaoSistema()) return {};
  TnParametros parametros;
  auto linhas = conexao.Abrir(payroll::PegarSQLIncidenciaESocialServicos(servicos, parametros), parametros);
  std::string aviso;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const TnField& incidencia = linhas->FieldByName("INCIDESOCIALCP");
    // A service with no incidence filled in is passed over, not warned about.
    if (incidencia.EhNulo() || payroll::EhIncidenciaCPValidaLeiauteSimplificado(static_cast<int>(incidencia.ComoInteger())))
      continue;
    const TnField& descricao = linhas->FieldByName("DESCRSERVICO");
    char texto[512];
    // The text is cut at 511 characters if a description is very long, and a null description
    // prints as empty.
    std::snprintf(texto, sizeof texto, kFmtIncidenciaDescontinuadaServico,
                  static_cast<int>(linhas->FieldByName("CODIGOSERVICO").ComoInteger()),
                  descricao.EhNulo() ? "" : descricao.ComoString().c_str());
    aviso += std::string(texto) + "\r\n";
  }
  return aviso;
}

}  // namespace corvane
