/*
 * Builds the S-1280 event for one company and period. EscreverS1280 reads the period key, the
 * employer and the configuration, and the configuration decides which of three sources it queries:
 * relieved revenues, port operator workplaces or the Simples Nacional revenues. The two share
 * functions turn sums into percentages and return no value when there is no revenue, which is how
 * a group gets left out. The XML is started only once the three results are known, so a competence
 * with nothing to inform is refused before any document exists.
 */
#include "nEscritorInfoComplementar_U.h"

#include <cstdio>
#include <set>
#include <vector>

#include "nDocumentoXMLEvento_U.h"
#include "nESocialCfg_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kDesoneraFolha = 1;
constexpr int kClassifTribOperadorPortuario = 9;
constexpr int kLotacaoOperadorPortuario = 8;

// A SUM over no rows still returns one row, holding null, so a period without revenue reads as
// zero here.
TnDecimal SomaOuZero(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal(0) : f.ComoDecimal();
}

// The workplaces of type 08 in force at the competence, by code.
std::vector<std::string> LotacoesOperadorPortuario(const TnPedidoEvento& p, const TnData& compet) {
  // The set merges the codes found by both statements and keeps them ascending, so a code is
  // listed once and the order is stable.
  std::set<int> codigos;
  for (const char* sql : {"SELECT DISTINCT CODIGOLOTACAO FROM ORGANOGRAMALOTACAO WHERE CODIGOEMPRESA = :E AND "
                          "TIPOLOTACAO = :T AND COMPETINICIAL <= :C AND (COMPETFINAL IS NULL OR COMPETFINAL >= :C)",
                          "SELECT DISTINCT CODIGOLOTACAO FROM OUTRAEMPEMPLOTACAO WHERE CODIGOEMPRESA = :E AND "
                          "TIPOLOTACAO = :T AND COMPETINICIAL <= :C"}) {
    auto ds = p.conexao->Abrir(sql, TnParametros{{"E", p.codigoEmpresa}, {"T", kLotacaoOperadorPortuario}, {"C", compet}});
    for (ds->First(); !ds->Eof(); ds->Next()) codigos.insert(ds->FieldByName("CODIGOLOTACAO").ComoInteger());
  }
  std::vector<std::string> lista;
  for (int c : codigos) lista.push_back(CodigoLotacao(p, c));
  return lista;
}

}  // namespace

// The quotient is not rounded to two decimals here: 2 relieved of 3 gives 0.333333 x 100 =
// 33.3333. Equality is tested apart because code 1 goes with a zero percentage.
std::optional<TnSubstituicaoPatronal> SubstituicaoPatronal(const TnDecimal& desonerada, const TnDecimal& total) {
  if (total.Sinal() <= 0) return std::nullopt;
  if (desonerada == total) return TnSubstituicaoPatronal{1, TnDecimal(0)};
  return TnSubstituicaoPatronal{2, (total - desonerada).Dividir(total, 6) * TnDecimal(100)};
}

// 25000 of Anexo IV beside 75000 of other revenue gives 0.25 x 100 = 25.00, already rounded on
// return.
std::optional<TnDecimal> FatorAtividadeConcomitante(const TnDecimal& anexoIV, const TnDecimal& outras) {
  const TnDecimal total = anexoIV + outras;
  if (total.Sinal() <= 0) return std::nullopt;
  return (anexoIV.Dividir(total, 6) * TnDecimal(100)).Arredondar(2);
}

std::string MensagemSemInformacoesS1280(int codigoEmpresa, const std::string& competencia) {
  return "Empresa " + std::to_string(codigoEmpresa) + ", evento S-1280: a competência " + competencia +
         " não tem informações complementares a prestar.";
}

TnEventoGerado EscreverS1280(const TnPedidoEvento& p) {
  const TnChavePeriodica chave = LerChavePeriodica(p, "ESOCIALDADOSS1280", true, false);
  const std::optional<TnEmpregador> empregador = LerEmpregador(p);
  if (!empregador) return {};
  const TnCFGEmpresa& cfg = LerConfiguracao(p);
  // The annual period informs the year's revenues.
  const TnData inicio = chave.anual() ? TnData::DeAnoMesDia(chave.compet.Ano(), 1, 1) : chave.compet;
  // The end is exclusive, to match COMPET < :C2. November 2026 runs from 2026-11-01 to 2026-12-01,
  // the year 2026 from 2026-01-01 to 2027-01-01.
  const TnData fim = chave.anual() ? inicio.SomarMeses(12) : inicio.SomarMeses(1);

  std::optional<TnSubstituicaoPatronal> substituicao;
  if (cfg.desoneraFolha == kDesoneraFolha) {
    auto ds = p.conexao->Abrir(
        "SELECT SUM(RECEITABASECALCINSS) AS DESONERADA, SUM(RECEITATOTAL) AS TOTAL FROM INSSRECEITA "
        "WHERE CODIGOEMPRESA = :E AND COMPET >= :C1 AND COMPET < :C2",
        TnParametros{{"E", p.codigoEmpresa}, {"C1", inicio}, {"C2", fim}});
    substituicao = SubstituicaoPatronal(SomaOuZero(*ds, "DESONERADA"), SomaOuZero(*ds, "TOTAL"));
  }
  std::vector<std::string> portuarias;
  // The workplaces are looked up at the key's own competence, not over the range used for the
  // revenues.
  if (cfg.classifTrib == kClassifTribOperadorPortuario) portuarias = LotacoesOperadorPortuario(p, chave.compet);
  std::optional<TnDecimal> fatorMes, fator13;
  if (cfg.classifTrib == kClassifTribSimplesConcomitante) {
    const char* sql =
        "SELECT SUM(RECEITAANEXOIV) AS ANEXOIV, SUM(RECEITAANEXOOUTRAS) AS OUTRAS FROM GPSRECEITASIMPLES "
        "WHERE CODIGOEMPRESA = :E AND COMPET >= :C1 AND COMPET < :C2";
    auto mes = p.conexao->Abrir(sql, TnParametros{{"E", p.codigoEmpresa}, {"C1", inicio}, {"C2", fim}});
    // The 13th salary's factor: the year's revenues up to the competence.
    auto ano = p.conexao->Abrir(sql, TnParametros{{"E", p.codigoEmpresa},
                                                  {"C1", TnData::DeAnoMesDia(chave.compet.Ano(), 1, 1)}, {"C2", fim}});
    fatorMes = FatorAtividadeConcomitante(SomaOuZero(*mes, "ANEXOIV"), SomaOuZero(*mes, "OUTRAS"));
    // For an annual period both ranges are the same, so the two factors are equal.
    fator13 = FatorAtividadeConcomitante(SomaOuZero(*ano, "ANEXOIV"), SomaOuZero(*ano, "OUTRAS"));
  }
  // fator13 does not count here: revenue earlier in the year with none in the month informs
  // nothing by itself.
  if (!substituicao && portuarias.empty() && !fatorMes)
    throw EnNadaADeclarar(MensagemSemInformacoesS1280(p.codigoEmpresa, chave.compet.ParaTextoMesAno()));

  TnEventoGerado gerado;
  TnDocumentoXMLEvento doc("eSocial", EspacoNomesESocial("evtInfoComplPer", p.versaoLeiaute));
  auto evento = IniciarEventoPeriodico(doc, "evtInfoComplPer", p, *empregador, cfg, chave, true, true, gerado);
  if (substituicao)
    evento.Filho("infoSubstPatr")
        .Texto("indSubstPatr", std::to_string(substituicao->indSubstPatr))
        .Texto("percRedContrib", ValorESocial(substituicao->percRedContrib));
  for (const std::string& codigo : portuarias) evento.Filho("infoSubstPatrOpPort").Texto("codLotacao", codigo);
  // fatorMes alone decides whether the group exists; it also stands in for fator13 when the year's
  // sum is not positive.
  if (fatorMes)
    evento.Filho("infoAtivConcom")
        .Texto("fatorMes", ValorESocial(*fatorMes))
        .Texto("fator13", ValorESocial(fator13 ? *fator13 : *fatorMes));
  gerado.xml = doc.Serializar();
  return gerado;
}

namespace {
// The constructor runs during static initialisation, so this object file must be linked in for the
// event to be known.
const TnRegistroEscritor kS1280("S-1280", EscreverS1280);
}  // namespace

}  // namespace bookkeeping
