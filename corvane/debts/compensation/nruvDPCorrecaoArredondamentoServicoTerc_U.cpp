#include "nruvDPCorrecaoArredondamentoServicoTerc_U.h"

#include <stdexcept>

#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nArredondarValor_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/legal/nContribuicaoAquisicaoRural_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr int kServicoCP = 9054;
constexpr int kServicoRAT = 9055;
constexpr int kServicoSENAR = 9056;
constexpr int kPagamentoAVista = 1;

// The gross value of a payment: its lines of services 9000 to 9013. A
// missing option indicator or payment kind counts as 0 everywhere below.
constexpr const char* kSQLGruposPagamento =
    "SELECT COALESCE(P.INDOPCCP, 0) AS INDOPCCP, COALESCE(P.TIPOPAGAMENTO, 0) AS TIPOPAGAMENTO, "
    "CAST(SUM(COALESCE(S.VALOR, 0)) AS NUMERIC(16,2)) AS VALORBRUTO, P.GPSORIGEM, P.COMPET "
    "FROM TERCEIROPGTO P LEFT JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
    "S.CODIGOTERC = P.CODIGOTERC AND S.COMPET = P.COMPET AND S.SEQ = P.SEQ AND "
    "S.CODIGOSERVICO BETWEEN 9000 AND 9013 "
    "WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.COMPET = :PCOMPET AND P.GPSORIGEM = 2 "
    "GROUP BY COALESCE(P.INDOPCCP, 0), COALESCE(P.TIPOPAGAMENTO, 0), P.GPSORIGEM, P.COMPET ORDER BY 1, 2";

constexpr const char* kSQLProcessosTerceiros =
    "SELECT SP.CODIGOTERC, D.CODIGOSERVICO, D.PERCENTUAL FROM SERVICOPROCESSO SP JOIN SERVICOPROCESSODET D ON "
    "D.CODIGOEMPRESA = SP.CODIGOEMPRESA AND D.CODIGOTERC = SP.CODIGOTERC AND "
    "D.CODIGOPROCESSOJUDADM = SP.CODIGOPROCESSOJUDADM AND D.DATAINICIAL = SP.DATAINICIAL "
    "WHERE SP.CODIGOEMPRESA = :CODIGOEMPRESA AND SP.DATAINICIAL <= :PFIMCOMPET AND "
    "(SP.DATAFINAL >= :PCOMPET OR SP.DATAFINAL IS NULL) ORDER BY SP.CODIGOTERC, D.CODIGOSERVICO";

constexpr const char* kSQLPagamentosProcesso =
    "SELECT P.CODIGOTERC, CAST(SUM(COALESCE(S.VALOR, 0)) AS NUMERIC(16,2)) AS VALORBRUTO, P.GPSORIGEM, P.COMPET "
    "FROM TERCEIROPGTO P LEFT JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = P.CODIGOEMPRESA AND "
    "S.CODIGOTERC = P.CODIGOTERC AND S.COMPET = P.COMPET AND S.SEQ = P.SEQ AND "
    "S.CODIGOSERVICO BETWEEN 9000 AND 9013 "
    "WHERE P.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.COMPET = :PCOMPET AND P.GPSORIGEM = 10 AND "
    "COALESCE(P.INDOPCCP, 0) = :PINDOPCCP AND COALESCE(P.TIPOPAGAMENTO, 0) = :PTIPOPAGAMENTO "
    "GROUP BY P.CODIGOTERC, P.GPSORIGEM, P.COMPET ORDER BY P.CODIGOTERC";

constexpr const char* kSQLServicosGrupo =
    "SELECT S.CODIGOTERC, S.SEQ, S.CODIGOSERVICO, COALESCE(P.INDOPCCP, 0) AS INDOPCCP, "
    "COALESCE(P.TIPOPAGAMENTO, 0) AS TIPOPAGAMENTO, COALESCE(S.VALOR, 0) - COALESCE(S.VALORRETIDO, 0) AS VALOR "
    "FROM TERCEIROPGTOSERVICO S JOIN TERCEIROPGTO P ON P.CODIGOEMPRESA = S.CODIGOEMPRESA AND "
    "P.CODIGOTERC = S.CODIGOTERC AND P.COMPET = S.COMPET AND P.SEQ = S.SEQ "
    "WHERE S.CODIGOEMPRESA = :PCODIGOEMPRESA AND S.COMPET = :PCOMPET AND S.CODIGOSERVICO IN (9054, 9055, 9056) AND "
    "COALESCE(P.INDOPCCP, 0) = :PINDOPCCP AND COALESCE(P.TIPOPAGAMENTO, 0) = :PTIPOPAGAMENTO AND "
    "P.GPSORIGEM IN (2, 10) ORDER BY S.CODIGOTERC, S.SEQ, S.CODIGOSERVICO";

constexpr const char* kSQLAtualizarServico =
    "UPDATE TERCEIROPGTOSERVICO TPS SET VALOR = VALOR + :PASSO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOTERC = :CODIGOTERC AND CODIGOSERVICO = :CODIGOSERVICO AND SEQ = :SEQ AND COMPET = :COMPET AND "
    "EXISTS (SELECT 1 FROM TERCEIROPGTO TP WHERE TP.CODIGOEMPRESA = TPS.CODIGOEMPRESA AND "
    "TP.CODIGOTERC = TPS.CODIGOTERC AND TP.SEQ = TPS.SEQ AND TP.COMPET = TPS.COMPET AND "
    "COALESCE(TP.INDOPCCP, 0) = :INDOPCCP AND COALESCE(TP.TIPOPAGAMENTO, 0) = :TIPOPAGAMENTO)";

TnDecimal Truncar2(const TnDecimal& v) { return TruncateValor(v, 2); }
TnDecimal DecimalDe(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(); }

TnDecimal& ValorDoServico(TnValorServico& v, int codigoServico) {
  return codigoServico == kServicoCP ? v.PercentPrevSocial : codigoServico == kServicoRAT ? v.PercentRAT : v.PercentSENAR;
}

std::string ChavePagamento(int seq, int codigoTerc, int indOpcCP, int tipoPgto) {
  return std::to_string(seq) + ";" + std::to_string(codigoTerc) + ";" + std::to_string(indOpcCP) + ";" +
         std::to_string(tipoPgto);
}

TnDMConexao& Conexao() { return TnContextoHost::Atual().Conexao(); }

}  // namespace

TnruvDPCorrecaoArredondamentoServicoTerc::TnruvDPCorrecaoArredondamentoServicoTerc() = default;
TnruvDPCorrecaoArredondamentoServicoTerc::~TnruvDPCorrecaoArredondamentoServicoTerc() = default;

void TnruvDPCorrecaoArredondamentoServicoTerc::Executar() {
  lancamentos_.clear();
  avisos_.clear();
  ACurPgtoTerc = Conexao().Abrir(kSQLGruposPagamento, {{"PCODIGOEMPRESA", FCodigoEmpresa}, {"PCOMPET", FCompet}});
  struct TnCursorLiberado {
    std::unique_ptr<TnClientDataSet>& c;
    ~TnCursorLiberado() { c.reset(); }
  } liberar{ACurPgtoTerc};
  for (ACurPgtoTerc->First(); !ACurPgtoTerc->Eof(); ACurPgtoTerc->Next()) {
    FValorTotalServico = CalcularValoresServico();
    FListaServico.clear();
    try {
      CarregarServicos();
      AtualizarServicos();
    } catch (...) {
      FListaServico.clear();
      throw;
    }
    FListaServico.clear();
  }
}

TnValorServico TnruvDPCorrecaoArredondamentoServicoTerc::CalcularValoresServico() {
  TnClientDataSet& g = *ACurPgtoTerc;
  const int indOpcCP = InteiroOuZero(g.FieldByName("INDOPCCP"));
  const int tipoPgto = InteiroOuZero(g.FieldByName("TIPOPAGAMENTO"));
  const TnDecimal bruto = DecimalDe(g.FieldByName("VALORBRUTO").Valor());
  const TnData compet = DataOuVazia(g.FieldByName("COMPET"));
  const int origem = InteiroOuZero(g.FieldByName("GPSORIGEM"));

  TnValorServico total;
  total.IndOPCCP = indOpcCP;
  total.TipoPgto = tipoPgto;
  total.PercentPrevSocial = Truncar2(CalcularValorCpEmpPagamento(bruto, FCompet, kPagamentoAVista));
  total.PercentRAT = Truncar2(CalcularValorRATPagamento(bruto, kPagamentoAVista));
  total.PercentSENAR = Truncar2(CalcularValorSENARPagamento(compet, origem, bruto, kPagamentoAVista));

  // The purchases under a process suspension (origin 10) count with the
  // part of their gross value that the process does not suspend.
  auto processos = Conexao().Abrir(
      kSQLProcessosTerceiros,
      {{"CODIGOEMPRESA", FCodigoEmpresa}, {"PCOMPET", FCompet}, {"PFIMCOMPET", FCompet.FimDoMes()}});
  auto suspensos = Conexao().Abrir(kSQLPagamentosProcesso, {{"PCODIGOEMPRESA", FCodigoEmpresa},
                                                            {"PCOMPET", FCompet},
                                                            {"PINDOPCCP", indOpcCP},
                                                            {"PTIPOPAGAMENTO", tipoPgto}});
  for (suspensos->First(); !suspensos->Eof(); suspensos->Next()) {
    const int terc = InteiroOuZero(suspensos->FieldByName("CODIGOTERC"));
    const TnDecimal b = DecimalDe(suspensos->FieldByName("VALORBRUTO").Valor());
    const TnData c = DataOuVazia(suspensos->FieldByName("COMPET"));
    const int o = InteiroOuZero(suspensos->FieldByName("GPSORIGEM"));
    for (processos->First(); !processos->Eof(); processos->Next()) {
      if (InteiroOuZero(processos->FieldByName("CODIGOTERC")) != terc) continue;
      const TnDecimal parte =
          Truncar2(DecimalDe(processos->FieldByName("PERCENTUAL").Valor()).Dividir(TnDecimal(100), 6) * b);
      switch (InteiroOuZero(processos->FieldByName("CODIGOSERVICO"))) {
        case kServicoCP:
          total.PercentPrevSocial = total.PercentPrevSocial +
                                    Truncar2(CalcularValorCpEmpPagamento(b, FCompet, kPagamentoAVista)) - parte;
          break;
        case kServicoRAT:
          total.PercentRAT = total.PercentRAT + Truncar2(CalcularValorRATPagamento(b, kPagamentoAVista)) - parte;
          break;
        case kServicoSENAR:
          total.PercentSENAR =
              total.PercentSENAR + Truncar2(CalcularValorSENARPagamento(c, o, b, kPagamentoAVista)) - parte;
          break;
        default:
          break;
      }
    }
  }
  return total;
}

void TnruvDPCorrecaoArredondamentoServicoTerc::CarregarServicos() {
  auto linhas = Conexao().Abrir(kSQLServicosGrupo, {{"PCODIGOEMPRESA", FCodigoEmpresa},
                                                    {"PCOMPET", FCompet},
                                                    {"PINDOPCCP", FValorTotalServico.IndOPCCP},
                                                    {"PTIPOPAGAMENTO", FValorTotalServico.TipoPgto}});
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const TnDecimal valor = DecimalDe(linhas->FieldByName("VALOR").Valor());
    if (valor <= TnDecimal()) continue;
    const int terc = InteiroOuZero(linhas->FieldByName("CODIGOTERC"));
    const int seq = InteiroOuZero(linhas->FieldByName("SEQ"));
    const int ind = InteiroOuZero(linhas->FieldByName("INDOPCCP"));
    const int tipo = InteiroOuZero(linhas->FieldByName("TIPOPAGAMENTO"));
    const std::string chave = ChavePagamento(seq, terc, ind, tipo);
    TnPagamento* p = nullptr;
    for (TnPagamento& existente : FListaServico)
      if (existente.chave == chave) p = &existente;
    if (!p) p = &FListaServico.emplace_back(TnPagamento{chave, terc, seq, {}});
    TnDecimal& campo = ValorDoServico(p->valores, InteiroOuZero(linhas->FieldByName("CODIGOSERVICO")));
    campo = campo + valor;
    p->valores.IndOPCCP = ind;
    p->valores.TipoPgto = tipo;
  }
}

void TnruvDPCorrecaoArredondamentoServicoTerc::AtualizarServicos() {
  FBlock.clear();
  if (FListaServico.size() <= 1) return;
  TnValorServico soma;
  for (const TnPagamento& p : FListaServico) {
    soma.PercentPrevSocial = soma.PercentPrevSocial + p.valores.PercentPrevSocial;
    soma.PercentRAT = soma.PercentRAT + p.valores.PercentRAT;
    soma.PercentSENAR = soma.PercentSENAR + p.valores.PercentSENAR;
  }
  for (int servico : {kServicoCP, kServicoRAT, kServicoSENAR}) {
    const TnDecimal total = ValorDoServico(FValorTotalServico, servico);
    const TnDecimal somado = ValorDoServico(soma, servico);
    if (total != somado && total > TnDecimal() && somado > TnDecimal())
      DistribuirDiferenca(servico, RoundValor(total - somado, 2));
  }
  Aplicar(FBlock);
  FBlock.clear();
}

// One cent at a time, pass after pass over the payments that hold a line of
// the service; a cent taken away never brings a line below zero. When no
// payment can take what is left, the service is left as it was.
void TnruvDPCorrecaoArredondamentoServicoTerc::DistribuirDiferenca(int codigoServico, const TnDecimal& diferenca) {
  if (diferenca.EhZero()) return;
  const TnDecimal passo = TnDecimal::DeUnidades(diferenca.Sinal(), 2);
  std::vector<TnDecimal> saldo;
  for (TnPagamento& p : FListaServico) saldo.push_back(ValorDoServico(p.valores, codigoServico));
  std::vector<TnLancamentoServico> plano;
  TnDecimal aplicado;
  while (aplicado != diferenca) {
    bool recebeu = false;
    for (std::size_t i = 0; i < FListaServico.size() && aplicado != diferenca; ++i) {
      if (saldo[i] <= TnDecimal() || saldo[i] + passo < TnDecimal()) continue;
      plano.push_back({FListaServico[i].codigoTerc, FListaServico[i].seq, codigoServico, passo});
      saldo[i] = saldo[i] + passo;
      aplicado = aplicado + passo;
      recebeu = true;
    }
    if (!recebeu) {
      avisos_.push_back("Serviço " + std::to_string(codigoServico) + ": a diferença de " +
                        diferenca.ParaTextoBR(2) + " não pôde ser distribuída entre os pagamentos.");
      return;
    }
  }
  FBlock.insert(FBlock.end(), plano.begin(), plano.end());
}

// Every statement must change its one line; otherwise nothing of the group stays.
void TnruvDPCorrecaoArredondamentoServicoTerc::Aplicar(const std::vector<TnLancamentoServico>& bloco) {
  if (bloco.empty()) return;
  TnDMConexao& con = Conexao();
  con.StartTransaction(1);
  try {
    for (const TnLancamentoServico& l : bloco) {
      const auto linhas = con.Executar(kSQLAtualizarServico, {{"PASSO", l.passo},
                                                              {"CODIGOEMPRESA", FCodigoEmpresa},
                                                              {"CODIGOTERC", l.codigoTerc},
                                                              {"CODIGOSERVICO", l.codigoServico},
                                                              {"SEQ", l.seq},
                                                              {"COMPET", FCompet},
                                                              {"INDOPCCP", FValorTotalServico.IndOPCCP},
                                                              {"TIPOPAGAMENTO", FValorTotalServico.TipoPgto}});
      if (linhas != 1) throw std::runtime_error("linha de serviço não encontrada");
    }
    con.Commit(1);
  } catch (const std::exception&) {
    con.RollBack(1);
    throw std::runtime_error(kMsgErroAtualizarServicosTerc);
  }
  lancamentos_.insert(lancamentos_.end(), bloco.begin(), bloco.end());
}

std::shared_ptr<TnruvDPCorrecaoArredondamentoServicoTerc> CorrecaoArredondamentoServicoTerc() {
  return TnSingleton<TnruvDPCorrecaoArredondamentoServicoTerc>::GetInstance();
}

}  // namespace corvane
