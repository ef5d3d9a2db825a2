/*
 * Builds the SQL texts for the loan-tracking table and, separately, the parameters they bind. Each
 * row is addressed by company and competence, and the update and select bindings start from that
 * same key pair. The update's text and its bindings both come from one filtered column list, so a
 * caller must pass the same values to GetSqlUpdateFilaAPI and ParametrosUpdate. Nothing is
 * executed here, and there is no state between calls.
 */
#include "nRuvSqlAPIeConsignado_U.h"

#include <vector>

namespace corvane {

using namespace fw;

namespace {

// The leading blank matters, since this is appended directly to a table name or to the last SET
// item.
constexpr const char* kChaveFilaAPI = " WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND COMPET = :pCOMPET";

// The columns an update may write, in the order they are listed.
struct TnColunaFilaAPI {
  // Serves as the column name and, with a "p" in front, as the parameter name, which ties the text
  // to its binding.
  const char* coluna;
  TnValor valor;
};

// Values at their defaults are left out, so an update can't reset a stored id to 0 or blank a
// stored text.
std::vector<TnColunaFilaAPI> ColunasQueEntram(const TnValoresFilaAPI& v) {
  std::vector<TnColunaFilaAPI> r;
  if (v.idFila > 0) r.push_back({"IDFILAAPI", static_cast<std::int32_t>(v.idFila)});
  if (v.requisicaoId > 0) r.push_back({"REQUISICAOIDAPI", static_cast<std::int32_t>(v.requisicaoId)});
  if (!v.statusSistema.empty()) r.push_back({"STATUSSISTEMA", v.statusSistema});
  if (!v.statusApi.empty()) r.push_back({"STATUSAPI", v.statusApi});
  if (!v.mensagens.empty()) r.push_back({"MENSAGENS", v.mensagens});
  if (!v.auxiliar1.empty()) r.push_back({"AUXILIAR1", v.auxiliar1});
  if (!v.auxiliar2.empty()) r.push_back({"AUXILIAR2", v.auxiliar2});
  return r;
}

}  // namespace

std::string TnRuvSqlAPIeConsignado::GetSqlInsertFilaAPI() {
  return " INSERT INTO CREDITOTRABALHADORAPI (CODIGOEMPRESA, COMPET) VALUES (:pCODIGOEMPRESA, :pCOMPET)";
}

std::string TnRuvSqlAPIeConsignado::GetSqlDeleteFilaAPI() {
  return std::string(" DELETE FROM CREDITOTRABALHADORAPI") + kChaveFilaAPI;
}

std::string TnRuvSqlAPIeConsignado::GetSqlUpdateFilaAPI(const TnValoresFilaAPI& valores) {
  std::string set;
  for (const auto& c : ColunasQueEntram(valores)) {
    if (!set.empty()) set += ", ";
    // With idFila 7 and statusApi "OK" the list becomes "IDFILAAPI = :pIDFILAAPI, STATUSAPI =
    // :pSTATUSAPI".
    set += std::string(c.coluna) + " = :p" + c.coluna;
  }
  // An UPDATE with no SET item would be invalid SQL, so the caller gets an empty text and has to
  // test for it before executing.
  if (set.empty()) return {};
  return " UPDATE CREDITOTRABALHADORAPI SET " + set + kChaveFilaAPI;
}

// The proxy is the smallest of the company's whose groups leave out "8",
// else the smallest of all; the certificate's inscription is the proxy's
// when the proxy is used, the configuration's for a CNO establishment whose
// configuration names a CNPJ, else the establishment's.
std::string TnRuvSqlAPIeConsignado::GetSqlSelectFilaAPI() {
  // The inner joins drop the row when establishment 1 or a configuration starting on or before the
  // competence is absent. The proxy joins are outer, so a company without one still returns its
  // row, with a null certificate inscription if the configuration asks for the proxy. A null
  // UTILIZAROUTORGA matches neither WHEN and falls to the establishment's inscription.
  return "SELECT c.CODIGOEMPRESA, c.COMPET, c.IDFILAAPI, c.REQUISICAOIDAPI, c.STATUSSISTEMA, c.STATUSAPI, "
         "c.MENSAGENS, c.AUXILIAR1, c.AUXILIAR2, c.AUXILIAR3, e.INSCRFEDERAL, e.TIPOINSCR, ec.UTILIZAROUTORGA, "
         "e.CPFRESPCNO, "
         "CASE WHEN ec.UTILIZAROUTORGA = :pOUTORGASIM THEN co.INSCRFEDERAL "
         "WHEN ec.UTILIZAROUTORGA = :pOUTORGANAO AND e.TIPOINSCR = :pTIPOCNO AND ec.TIPOINSC = :pTIPOINSCCNPJ "
         "AND ec.INSCRFEDERAL IS NOT NULL AND ec.INSCRFEDERAL <> :pVAZIO THEN ec.INSCRFEDERAL "
         "ELSE e.INSCRFEDERAL END AS INSCRFEDERALCERTIFDIGITAL "
         "FROM CREDITOTRABALHADORAPI c "
         "JOIN ESTAB e ON e.CODIGOEMPRESA = c.CODIGOEMPRESA AND e.CODIGOESTAB = :pESTAB "
         "JOIN ESOCIALCFG ec ON ec.CODIGOEMPRESA = c.CODIGOEMPRESA AND ec.DATAINICIAL = "
         "(SELECT MAX(x.DATAINICIAL) FROM ESOCIALCFG x WHERE x.CODIGOEMPRESA = c.CODIGOEMPRESA "
         "AND x.DATAINICIAL <= c.COMPET) "
         "LEFT JOIN OUTORGADO o ON o.CODIGOEMPRESA = c.CODIGOEMPRESA AND o.CODIGOCERTIFICADOOUTORGA = COALESCE("
         "(SELECT MIN(o1.CODIGOCERTIFICADOOUTORGA) FROM OUTORGADO o1 WHERE o1.CODIGOEMPRESA = c.CODIGOEMPRESA "
         "AND (o1.GRUPOS IS NULL OR o1.GRUPOS NOT LIKE :pGRUPO8)), "
         "(SELECT MIN(o2.CODIGOCERTIFICADOOUTORGA) FROM OUTORGADO o2 WHERE o2.CODIGOEMPRESA = c.CODIGOEMPRESA)) "
         "LEFT JOIN CERTIFICADOOUTORGA co ON co.CODIGOCERTIFICADOOUTORGA = o.CODIGOCERTIFICADOOUTORGA "
         "WHERE c.CODIGOEMPRESA = :pCODIGOEMPRESA AND c.COMPET = :pCOMPET";
}

TnParametros TnRuvSqlAPIeConsignado::ParametrosChave(int codigoEmpresa, const TnData& compet) {
  return TnParametros{{"pCODIGOEMPRESA", codigoEmpresa}, {"pCOMPET", compet}};
}

TnParametros TnRuvSqlAPIeConsignado::ParametrosUpdate(int codigoEmpresa, const TnData& compet,
                                                      const TnValoresFilaAPI& valores) {
  TnParametros p = ParametrosChave(codigoEmpresa, compet);
  // The list is a temporary that lives until the loop ends, so its values can be moved out.
  for (auto& c : ColunasQueEntram(valores)) p.Adicionar(std::string("p") + c.coluna, std::move(c.valor));
  return p;
}

TnParametros TnRuvSqlAPIeConsignado::ParametrosSelect(int codigoEmpresa, const TnData& compet) {
  TnParametros p = ParametrosChave(codigoEmpresa, compet);
  // The two inscription types follow different numberings: 3 is compared with the establishment's
  // TIPOINSCR, and 1 with the configuration's TIPOINSC, where it stands for a CNPJ.
  p.Adicionar("pOUTORGASIM", "1")
      .Adicionar("pOUTORGANAO", "0")
      .Adicionar("pTIPOCNO", 3)
      .Adicionar("pTIPOINSCCNPJ", 1)
      .Adicionar("pVAZIO", "")
      .Adicionar("pESTAB", 1)
      .Adicionar("pGRUPO8", "%8%");
  return p;
}

}  // namespace corvane
