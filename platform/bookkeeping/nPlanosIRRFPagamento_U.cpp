#include "nPlanosIRRFPagamento_U.h"

#include <algorithm>

#include "nEscritorBase_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The expense kinds of a health plan that are reimbursements.
constexpr int kDespesaReembolsoAnosAnteriores = 4;
constexpr int kDespesaReembolsoAnoAtual = 5;

std::vector<TnPlanoPrevidencia> LerPlanosPrevidencia(const TnPedidoEvento& p, const std::string& comando,
                                                     const TnParametros& parametros) {
  std::vector<TnPlanoPrevidencia> planos;
  auto ds = p.conexao->Abrir(comando, parametros);
  for (ds->First(); !ds->Eof(); ds->Next())
    planos.push_back({InteiroOuZero(*ds, "CODIGOPREVPRIVADA"), InteiroOuZero(*ds, "TPPREV"),
                      SoDigitos(TextoAparado(*ds, "INSCRFEDERAL"))});
  return planos;
}

std::string NomeTipoPrevidencia(int tipo) {
  switch (tipo) {
    case 1: return "previdência privada";
    case 2: return "FAPI";
    case 3: return "Funpresp";
    default: return "tipo " + std::to_string(tipo);
  }
}

}  // namespace

std::optional<TnPlanoPrevidencia> EscolherPlanoPrevidencia(const std::vector<TnPlanoPrevidencia>& emVigor,
                                                           const std::optional<TnPlanoPrevidencia>& doContrato) {
  if (emVigor.size() == 1) return emVigor.front();
  if (emVigor.empty()) return doContrato;
  if (doContrato) {
    const auto it = std::find_if(emVigor.begin(), emVigor.end(),
                                 [&](const TnPlanoPrevidencia& plano) { return plano.codigo == doContrato->codigo; });
    if (it != emVigor.end()) return *it;
  }
  return std::nullopt;
}

void PrevidenciaDoPagamento(const TnPedidoEvento& p, int codigoFuncContr, const TnData& dtPgto,
                            const std::vector<TnDetalheIRRFPagamento>& detalhes, const std::string& cpfTrabalhador,
                            TnPrevidenciasIRRF& previdencias) {
  const auto previdencia = [&](const TnDetalheIRRFPagamento& d) {
    return d.cpf == cpfTrabalhador && d.valor.Sinal() > 0 && TipoPrevidenciaComplementar(d.incidencia) != 0;
  };
  const auto primeiro = std::find_if(detalhes.begin(), detalhes.end(), previdencia);
  if (primeiro == detalhes.end()) return;
  const TnParametros parametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}, {"DP", dtPgto}};
  const std::vector<TnPlanoPrevidencia> emVigor = LerPlanosPrevidencia(
      p,
      "SELECT P.CODIGOPREVPRIVADA, P.TPPREV, P.INSCRFEDERAL FROM FUNCPREVIDCOMPL F JOIN PREVPRIVADA P ON "
      "P.CODIGOPREVPRIVADA = F.CODIGOPREVIDCOMP WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :F AND "
      "F.DATAINICIAL <= :DP AND (F.DATAFINAL IS NULL OR F.DATAFINAL >= :DP) ORDER BY P.CODIGOPREVPRIVADA",
      parametros);
  const std::vector<TnPlanoPrevidencia> doContrato = LerPlanosPrevidencia(
      p,
      "SELECT P.CODIGOPREVPRIVADA, P.TPPREV, P.INSCRFEDERAL FROM FUNCPREVPRIVADA F JOIN PREVPRIVADA P ON "
      "P.CODIGOPREVPRIVADA = F.CODIGOPREVPRIVADA WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :F",
      parametros);
  const std::string pagamento =
      "do contrato " + std::to_string(codigoFuncContr) + " no pagamento de " + dtPgto.ParaTextoBR();
  const std::optional<TnPlanoPrevidencia> plano = EscolherPlanoPrevidencia(
      emVigor, doContrato.empty() ? std::nullopt : std::optional<TnPlanoPrevidencia>(doContrato.front()));
  if (!plano) {
    std::string planos;
    for (const TnPlanoPrevidencia& pl : emVigor) planos += (planos.empty() ? "" : ", ") + std::to_string(pl.codigo);
    FalharCampo(p, "FUNCPREVIDCOMPL", "CODIGOPREVIDCOMP",
                emVigor.empty()
                    ? pagamento + " não informado: o cálculo deduziu previdência complementar (incidência de IRRF " +
                          std::to_string(primeiro->incidencia) +
                          ") e o contrato não tem plano de previdência complementar na data"
                    : pagamento + " com os planos " + planos +
                          " em vigor e nenhum deles é o plano de previdência do contrato (FUNCPREVPRIVADA): o "
                          "cálculo não separa as contribuições por plano");
  }
  if (plano->cnpj.size() != 14)
    FalharCampo(p, "PREVPRIVADA", "INSCRFEDERAL",
                "do plano de previdência " + std::to_string(plano->codigo) + " sem CNPJ válido");
  for (const TnDetalheIRRFPagamento& d : detalhes) {
    if (!previdencia(d)) continue;
    const int tipo = TipoPrevidenciaComplementar(d.incidencia);
    if (tipo != 3 && tipo != plano->tipo)
      FalharCampo(p, "PREVPRIVADA", "TPPREV",
                  "do plano de previdência " + std::to_string(plano->codigo) + " é " +
                      NomeTipoPrevidencia(plano->tipo) + " e o cálculo " + pagamento +
                      " deduziu contribuição de " + NomeTipoPrevidencia(tipo) + " (incidência de IRRF " +
                      std::to_string(d.incidencia) + ")");
  }
  SomarPrevidencia(previdencias, plano->cnpj, detalhes, cpfTrabalhador);
}

bool PlanosSaudeDoRecibo(const TnPedidoEvento& p, const std::string& condicao, const TnParametros& parametros,
                         TnPlanosSaudeIRRF& planos) {
  TnParametros comReembolso = parametros;
  comReembolso.Adicionar("R1", kDespesaReembolsoAnosAnteriores);
  comReembolso.Adicionar("R2", kDespesaReembolsoAnoAtual);
  auto ds = p.conexao->Abrir(
      "SELECT H.CODIGOOUTEMP, H.CODIGODEPEND, H.VALOR, D.CPFDEPEND FROM CALCULOFUNCPLANOSAUDE H LEFT JOIN DEPENDENTE "
      "D ON D.CODIGOEMPRESA = H.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = H.CODIGOFUNCCONTR AND D.CODIGODEPEND = "
      "H.CODIGODEPEND WHERE " + condicao + " AND H.DATAPGTO >= :D1 AND H.DATAPGTO < :D2 AND H.TIPODESPESA NOT IN "
      "(:R1, :R2) ORDER BY H.CODIGOOUTEMP, H.DATAPGTO, H.SEQ",
      comReembolso);
  if (ds->IsEmpty()) return false;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int operadora = InteiroOuZero(*ds, "CODIGOOUTEMP");
    const auto inscricao = InscricaoOutraEmpresa(p, operadora);
    if (!inscricao || inscricao->first != 1 || inscricao->second.size() != 14)
      FalharCampo(p, "OUTRAEMPRESA", "INSCRFEDERAL",
                  "da operadora de plano de saúde " + std::to_string(operadora) + " sem CNPJ");
    const TnDecimal valor = ds->FieldByName("VALOR").EhNulo() ? TnDecimal(0) : ds->FieldByName("VALOR").ComoDecimal();
    TnPlanoSaudeIRRF& plano = planos[inscricao->second];
    if (ds->FieldByName("CODIGODEPEND").EhNulo()) {
      plano.titular = plano.titular + valor;
      continue;
    }
    const std::string cpf = SoDigitos(TextoAparado(*ds, "CPFDEPEND"));
    if (cpf.size() != 11)
      FalharCampo(p, "DEPENDENTE", "CPFDEPEND",
                  "do dependente " + std::to_string(InteiroOuZero(*ds, "CODIGODEPEND")) +
                      " do plano de saúde não informado");
    TnDecimal& doDependente = plano.dependentes[cpf];
    doDependente = doDependente + valor;
  }
  return true;
}

}  // namespace bookkeeping
