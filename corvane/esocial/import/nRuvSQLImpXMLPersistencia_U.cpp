#include "nRuvSQLImpXMLPersistencia_U.h"

#include <initializer_list>
#include <utility>

namespace corvane {

namespace {

// The worker's S-2200 and S-2300 rows of the company, joined to the group
// named by the alias; the caller's conditions follow.
constexpr const char* kDe2200 =
    "FROM XML2200EVTADMISSAO E JOIN XML2200VINCULO V ON V.CODIGOEMPRESA = E.CODIGOEMPRESA AND V.IDEVENTO = "
    "E.IDEVENTO JOIN XML2200INFOCONTRATO C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA AND C.IDEVENTO = E.IDEVENTO "
    "WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF";
constexpr const char* kDe2300 =
    "FROM XML2300EVTTSVINICIO E JOIN XML2300INFOTSVINICIO I ON I.CODIGOEMPRESA = E.CODIGOEMPRESA AND "
    "I.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF";

// The company's admissions and their groups: an event's own table aliased
// E, the worker's CPF optional.
std::string OndeSQLImpXMLPersistencia(bool porCPF) { return porCPF ? " WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF" : " WHERE E.CODIGOEMPRESA = :E"; }
std::string Junta(const char* tabela, const char* alias, bool esquerda = false) {
  return std::string(esquerda ? " LEFT JOIN " : " JOIN ") + tabela + " " + alias + " ON " + alias +
         ".CODIGOEMPRESA = E.CODIGOEMPRESA AND " + alias + ".IDEVENTO = E.IDEVENTO";
}
std::string De2200(bool porCPF, std::initializer_list<std::pair<const char*, const char*>> grupos) {
  std::string sql = " FROM XML2200EVTADMISSAO E" + Junta("XML2200INFOCELETISTA", "L");
  for (const auto& [tabela, alias] : grupos) sql += Junta(tabela, alias, std::string(alias).size() > 1);
  return sql + OndeSQLImpXMLPersistencia(porCPF);
}
std::string De2300(bool porCPF, std::initializer_list<std::pair<const char*, const char*>> grupos) {
  std::string sql = " FROM XML2300EVTTSVINICIO E" + Junta("XML2300INFOTSVINICIO", "I");
  for (const auto& [tabela, alias] : grupos) sql += Junta(tabela, alias, std::string(alias).size() > 1);
  return sql + OndeSQLImpXMLPersistencia(porCPF);
}

// Of the worker, as both events carry it.
constexpr const char* kPessoa =
    "E.NMTRAB, E.NMSOC, E.SEXO, E.RACACOR, E.ESTCIV, E.GRAUINSTR, E.DTNASCTO, E.PAISNASCTO, E.PAISNAC, "
    "EN.TPLOGRAD, EN.DSCLOGRAD, EN.NRLOGRAD, EN.COMPLEMENTO, EN.BAIRRO, EN.CEP, EN.CODMUNIC, EN.UF, EN.PAISRESID, "
    "EN.CODPOSTAL, DF.DEFFISICA, DF.DEFVISUAL, DF.DEFAUDITIVA, DF.DEFMENTAL, DF.DEFINTELECTUAL, DF.REABREADAP, "
    "DF.INFOCOTA, DF.OBSERVACAO, CT.FONEPRINC, CT.EMAILPRINC";

}  // namespace

std::string TnRuvSQLImpXMLPersistencia::SQLAdmissoes(bool porCPF) {
  // Aliases of two letters are the optional groups (left joins).
  return std::string("SELECT E.CODIGOEMPRESA, E.IDEVENTO AS ID, E.CPFTRAB AS CPFFUNC, L.DTADM AS DATAADM, "
                     "V.MATRICULA AS MATRICULAESOCIAL, C.CODCATEG AS CATEGESOCIAL, E.NRINSC, "
                     "L.CNPJSINDCATEGPROF, C.TPCONTR, C.DTTERM, ") +
         kPessoa +
         De2200(porCPF, {{"XML2200VINCULO", "V"}, {"XML2200INFOCONTRATO", "C"}, {"XML2200ENDERECO", "EN"},
                         {"XML2200INFODEFICIENCIA", "DF"}, {"XML2200CONTATO", "CT"}}) +
         " UNION ALL SELECT E.CODIGOEMPRESA, E.IDEVENTO, E.CPFTRAB, I.DTINICIO, I.MATRICULA, I.CODCATEG, E.NRINSC, "
         "NULL, NULL, NULL, " +
         kPessoa +
         De2300(porCPF, {{"XML2300ENDERECO", "EN"}, {"XML2300INFODEFICIENCIA", "DF"}, {"XML2300CONTATO", "CT"}}) +
         " ORDER BY 3, 4, 2";
}

std::string TnRuvSQLImpXMLPersistencia::SQLDependentes(bool porCPF) {
  constexpr const char* kColunas =
      "E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO AS ID, D.SEQ, D.TPDEP, D.NMDEP, D.DTNASCTO, D.CPFDEP, D.SEXODEP, "
      "D.DEPIRRF, D.DEPSF, D.INCTRAB, D.DESCRDEP";
  return std::string("SELECT ") + kColunas + De2200(porCPF, {{"XML2200DEPENDENTE", "D"}}) + " UNION ALL SELECT " +
         kColunas + De2300(porCPF, {{"XML2300DEPENDENTE", "D"}}) + " ORDER BY 2, 3, 4";
}

std::string TnRuvSQLImpXMLPersistencia::SQLRelacCargos(bool porCPF) {
  return "SELECT E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO AS ID, C.CODCARGO, C.NMCARGO, C.CBOCARGO, C.CODFUNCAO, "
         "C.NMFUNCAO, C.CBOFUNCAO" +
         De2200(porCPF, {{"XML2200INFOCONTRATO", "C"}}) +
         " UNION ALL SELECT E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO, I.CODCARGO, I.NMCARGO, I.CBOCARGO, I.CODFUNCAO, "
         "I.NMFUNCAO, I.CBOFUNCAO" +
         De2300(porCPF, {}) + " ORDER BY 2, 3";
}

std::string TnRuvSQLImpXMLPersistencia::SQLRelacEscala(bool porCPF) {
  return "SELECT E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO AS ID, C.QTDHRSSEM, C.TPJORNADA, C.TMPPARC, C.DSCJORN, "
         "C.HORNOTURNO, L.TPREGJOR" +
         De2200(porCPF, {{"XML2200INFOCONTRATO", "C"}}) +
         " AND (C.QTDHRSSEM IS NOT NULL OR C.TPJORNADA IS NOT NULL OR C.DSCJORN IS NOT NULL) ORDER BY 2, 3";
}

std::string TnRuvSQLImpXMLPersistencia::SQLSalario(bool porCPF) {
  return "SELECT E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO AS ID, C.VRSALFX, C.UNDSALFIXO, C.DSCSALVAR" +
         De2200(porCPF, {{"XML2200INFOCONTRATO", "C"}}) +
         " UNION ALL SELECT E.CODIGOEMPRESA, E.CPFTRAB, E.IDEVENTO, I.VRSALFX, I.UNDSALFIXO, I.DSCSALVAR" +
         De2300(porCPF, {}) + " ORDER BY 2, 3";
}

std::string TnRuvSQLImpXMLPersistencia::SQLOrgaoEmissor() {
  return "SELECT CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR FROM ORGAOEMISSOR ORDER BY SIGLAORGAOEMISSOR, "
         "CODIGOORGAOEMISSOR";
}

std::string TnRuvSQLImpXMLPersistencia::SQLFuncPessoa() {
  return "SELECT CODIGOFUNCPESSOA, CPFFUNC FROM FUNCPESSOA WHERE CPFFUNC IS NOT NULL ORDER BY CPFFUNC, "
         "CODIGOFUNCPESSOA";
}

std::string TnRuvSQLImpXMLPersistencia::SQLMatriculaAdmissao() {
  return "SELECT 1 AS ORIGEM, V.MATRICULA FROM XML2200EVTADMISSAO E JOIN XML2200VINCULO V ON V.CODIGOEMPRESA = "
         "E.CODIGOEMPRESA AND V.IDEVENTO = E.IDEVENTO JOIN XML2200INFOCELETISTA L ON L.CODIGOEMPRESA = "
         "E.CODIGOEMPRESA AND L.IDEVENTO = E.IDEVENTO WHERE E.CODIGOEMPRESA = :E AND E.CPFTRAB = :CPF AND "
         "L.DTADM = :D AND V.MATRICULA IS NOT NULL "
         "UNION ALL SELECT 2 AS ORIGEM, I.MATRICULA " +
         std::string(kDe2300) + " AND I.DTINICIO = :D AND I.MATRICULA IS NOT NULL ORDER BY 1, 2";
}

std::string TnRuvSQLImpXMLPersistencia::SQLCategoriasSemTipoContrato() {
  return "SELECT X.CODCATEG FROM (SELECT C.CODCATEG " + std::string(kDe2200) + " UNION SELECT I.CODCATEG " +
         kDe2300 +
         ") X WHERE NOT EXISTS (SELECT 1 FROM TIPOCONTRATO T WHERE T.CATEGESOCIAL = X.CODCATEG) ORDER BY 1";
}

std::string TnRuvSQLImpXMLPersistencia::SQLTipoContratoAdmissao() {
  return "SELECT X.CODCATEG, (SELECT MIN(T.CODIGOTIPOCONTR) FROM TIPOCONTRATO T WHERE T.CATEGESOCIAL = "
         "X.CODCATEG) AS CODIGOTIPOCONTR FROM (SELECT C.CODCATEG " +
         std::string(kDe2200) + " AND COALESCE(V.MATRICULA, '') = :MAT UNION SELECT I.CODCATEG " + kDe2300 +
         " AND COALESCE(I.MATRICULA, '') = :MAT) X ORDER BY 1";
}

}  // namespace corvane
