#include "nSQLEFDReinfEventosPeriodicos_U.h"

#include <stdexcept>

#include "nCatalogoEventos_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace bookkeeping {

namespace {

// The kind of a PESSOA P: inscription type 1 a natural person, else a legal entity.
constexpr const char* kTipoPessoaReinf = "CASE WHEN P.TIPOINSCR = 1 THEN 1 ELSE 2 END";
// A person abroad is a legal entity when its inscription is a CNPJ: written
// with its slash, or fourteen characters without points.
constexpr const char* kTipoPessoaExteriorReinf =
    "CASE WHEN P.INSCRFEDERAL LIKE '%/%' OR (CHAR_LENGTH(TRIM(P.INSCRFEDERAL)) = 14 AND P.INSCRFEDERAL NOT LIKE "
    "'%.%') THEN 2 ELSE 1 END";

// The month of a column; the first use of the values fixes their order
// (the last instant, the first instant, then the company).
std::string NoMesReinf(const std::string& coluna) {
  return coluna + " <= :pDataFinal AND " + coluna + " >= :pDataInicial";
}

// The filter of one kind of beneficiary. When any kind is listed, the kinds
// not listed are left out: the run is about the listed beneficiaries.
std::string FiltroBeneficiarioReinf(const TnConfEventosPeriodicos* cfg, const std::string TnConfEventosPeriodicos::*lista,
                                    std::string_view coluna) {
  if (!cfg) return {};
  const bool algum = !cfg->CodigoPessoa.empty() || !cfg->SocioBeneficiario.empty() ||
                     !cfg->BeneficiarioExterior.empty();
  const std::string& codigos = cfg->*lista;
  if (codigos.empty()) return algum ? " AND 1 = 0" : "";
  return fw::FilterInterval(coluna, codigos);
}

// One row per beneficiary paid in the month (INSCRFEDERAL, TIPOBENEFICIARIO),
// with the record's filters when it is given.
std::string BeneficiariosPagosReinf(const TnConfEventosPeriodicos* cfg) {
  using C = TnConfEventosPeriodicos;
  return std::string("SELECT P.INSCRFEDERAL, ") + kTipoPessoaReinf +
         " TIPOBENEFICIARIO FROM OUTRORENDIMENTOPAGO O JOIN PESSOA P ON P.CODIGOPESSOA = O.CODIGOPESSOA WHERE " +
         NoMesReinf("O.COMPETENCIA") + " AND O.CODIGOEMPRESA = :pCodigoEmpresa" +
         FiltroBeneficiarioReinf(cfg, &C::CodigoPessoa, "P.CODIGOPESSOA") +
         " UNION ALL SELECT P.INSCRFEDERAL, 1 FROM OUTRORENDIMENTOPAGO O JOIN SOCIO P ON P.CODIGOEMPRESA = "
         "O.CODIGOEMPRESA AND P.CODIGOSOCIO = O.CODIGOSOCIO WHERE " +
         NoMesReinf("O.COMPETENCIA") + " AND O.CODIGOEMPRESA = :pCodigoEmpresa" +
         FiltroBeneficiarioReinf(cfg, &C::SocioBeneficiario, "P.CODIGOSOCIO") + " UNION ALL SELECT P.INSCRFEDERAL, " +
         kTipoPessoaExteriorReinf +
         " FROM RENDIMENTOPAGORESIDEXT R JOIN PESSOAEXTERIOR P ON P.CODIGOPESSOAEXTERIOR = R.CODIGOPESSOAEXTERIOR "
         "WHERE " +
         NoMesReinf("R.COMPETENCIA") + " AND R.CODIGOEMPRESA = :pCodigoEmpresa" +
         FiltroBeneficiarioReinf(cfg, &C::BeneficiarioExterior, "P.CODIGOPESSOAEXTERIOR") +
         " UNION ALL SELECT P.INSCRFEDERAL, " + kTipoPessoaReinf +
         " FROM LCTOFISENTRETIDO LR JOIN LCTOFISENT LE ON LE.CODIGOEMPRESA = LR.CODIGOEMPRESA AND "
         "LE.CHAVELCTOFISENT = LR.CHAVELCTOFISENT JOIN PESSOA P ON P.CODIGOPESSOA = LE.CODIGOPESSOA WHERE "
         "LR.CODIGOEMPRESA = :pCodigoEmpresa AND " +
         NoMesReinf("LR.DATALCTOFIS") +
         " AND (LR.VALORIRPJ <> 0 OR LR.VALORIRRF <> 0 OR LR.VALORPIS <> 0 OR LR.VALORCOFINS <> 0 OR "
         "LR.VALORCSLL <> 0)" +
         FiltroBeneficiarioReinf(cfg, &C::CodigoPessoa, "P.CODIGOPESSOA");
}

// The beneficiaries of the kind :pTipo, one row per inscription in its order;
// comTerceiro: only those whose inscription is the CPF of a listed third party.
std::string AgendarBeneficiariosReinf(const std::string& fonte, const TnConfEventosPeriodicos* cfg, bool comTerceiro) {
  std::string s = "SELECT B.INSCRFEDERAL FROM (" + fonte +
                  ") B WHERE B.TIPOBENEFICIARIO = :pTipo AND B.INSCRFEDERAL IS NOT NULL";
  if (cfg && comTerceiro && !cfg->BeneficiarioTerceiro.empty())
    s += " AND B.INSCRFEDERAL IN (SELECT T.CPFTERC FROM TERCEIRO T WHERE T.CPFTERC IS NOT NULL" +
         fw::FilterInterval("T.CODIGOTERC", cfg->BeneficiarioTerceiro) + ")";
  return s + " GROUP BY B.INSCRFEDERAL ORDER BY B.INSCRFEDERAL";
}

// The keys of the series 4000: the competence, the inscription and the establishment.
std::string ProcessadaSerie4000Reinf(std::string_view evento, bool comInscricao) {
  return SqlTransacaoProcessadaReinf(evento, std::string(" AND ESD.COMPETENCIA = :pCompetencia") +
                                                 (comInscricao ? " AND ESD.INSCRFEDERAL = :pInscrFederal" : "") +
                                                 " AND ESD.CODIGOESTAB = :pCodigoEstab");
}

}  // namespace

std::string SqlTransacaoProcessadaReinf(std::string_view evento, std::string_view condicoes) {
  const TnEventoCatalogo* e = PegarEventoCatalogo(evento);
  if (!e || e->tabelaDados.empty())
    throw std::invalid_argument("Evento do EFD-Reinf sem tabela de chaves: " + std::string(evento));
  return "SELECT MIN(T.CODIGOEMPRESA) FROM ESOCIALTRANSACAO T JOIN " + std::string(e->tabelaDados) +
         " ESD ON ESD.CODIGOEMPRESA = T.CODIGOEMPRESA AND ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
         "JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) "
         "FROM ESOCIALCFG C2 WHERE C2.CODIGOEMPRESA = T.CODIGOEMPRESA AND C2.DATAINICIAL <= T.DATA) "
         "WHERE T.CODIGOEMPRESA = :pCodigoEmpresa AND T.STATUS = 8 AND T.TIPOAMBIENTE = C.TIPOAMBIENTE AND "
         "T.EVENTO = " +
         fw::ValorParaSQL(fw::TnValor(evento), fw::kTipoConFirebird) + std::string(condicoes);
}

std::string TnSQLeEFDReinfR2010::SqlAgendarEventoR2010(const TnConfEventosPeriodicos& cfg) {
  std::string s =
      "SELECT DISTINCT O.CODIGOOUTEMP, O.CODIGOESTAB FROM OUTRAEMPPGTO O WHERE O.CODIGOEMPRESA = :pCodigoEmpresa "
      "AND O.COMPET BETWEEN :pCompetIni AND :pCompetFim AND O.GPSORIGEM = 3" +
      fw::FiltroInclusion("O.CODIGOESTAB", cfg.CodigoEstab);
  if (!cfg.OutraEmpresa.empty()) s += fw::FilterInterval("O.CODIGOOUTEMP", cfg.OutraEmpresa);
  return s + " ORDER BY O.CODIGOESTAB, O.CODIGOOUTEMP";
}

std::string TnSQLEFDReinfR4010::SqlAgendarEventoR4010(const TnConfEventosPeriodicos& cfg) {
  return AgendarBeneficiariosReinf(BeneficiariosPagosReinf(&cfg), &cfg, true);
}
std::string TnSQLEFDReinfR4010::SqlExisteRegistroNoPeriodo() {
  return AgendarBeneficiariosReinf(BeneficiariosPagosReinf(nullptr), nullptr, false);
}
std::string TnSQLEFDReinfR4010::SqlExisteTransacaoNoPeriodo() { return ProcessadaSerie4000Reinf("R-4010", true); }

std::string TnSQLEFDReinfR4020::SqlAgendarEventoR4020(const TnConfEventosPeriodicos& cfg) {
  return AgendarBeneficiariosReinf(BeneficiariosPagosReinf(&cfg), &cfg, false);
}
std::string TnSQLEFDReinfR4020::SqlExisteRegistroPeriodo() {
  return AgendarBeneficiariosReinf(BeneficiariosPagosReinf(nullptr), nullptr, false);
}
std::string TnSQLEFDReinfR4020::SqlExisteTransacaoNoPeriodo() { return ProcessadaSerie4000Reinf("R-4020", true); }

std::string TnSQLEFDReinfR4040::GetSQLAgendamentoR4040() {
  return "SELECT O.CHAVEOUTRORENDIMENTOPAGO FROM OUTRORENDIMENTOPAGO O WHERE O.CODIGOEMPRESA = :pCodigoEmpresa AND "
         "O.COMPETENCIA BETWEEN :pDataInicial AND :pDataFinal AND O.CODIGOPESSOA IS NULL AND O.CODIGOSOCIO IS NULL";
}
std::string TnSQLEFDReinfR4040::GetSQLExisteTransacaoNoPeriodo() { return ProcessadaSerie4000Reinf("R-4040", false); }

std::string TnSQLEFDReinfR4080::GetSQLAgendarEventoR4080(const TnConfEventosPeriodicos& cfg) {
  return std::string("SELECT B.INSCRFEDERAL FROM (SELECT P.INSCRFEDERAL, ") + kTipoPessoaReinf +
         " TIPOBENEFICIARIO FROM LCTOFISSAIRETIDO LR JOIN LCTOFISSAI LS ON LS.CODIGOEMPRESA = LR.CODIGOEMPRESA AND "
         "LS.CHAVELCTOFISSAI = LR.CHAVELCTOFISSAI JOIN PESSOA P ON P.CODIGOPESSOA = LS.CODIGOPESSOA WHERE "
         "LR.CODIGOEMPRESA = :pCodigoEmpresa AND LR.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal AND "
         "LR.VALORIRRF > 0" +
         fw::FilterInterval("P.CODIGOPESSOA", cfg.CodigoPessoa) +
         ") B WHERE B.TIPOBENEFICIARIO = :pTipo AND B.INSCRFEDERAL IS NOT NULL GROUP BY B.INSCRFEDERAL ORDER BY "
         "B.INSCRFEDERAL";
}
std::string TnSQLEFDReinfR4080::GetSQLExisteTransacaoNoPeriodo() { return ProcessadaSerie4000Reinf("R-4080", true); }

}  // namespace bookkeeping
