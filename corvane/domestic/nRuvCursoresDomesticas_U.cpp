#include "nRuvCursoresDomesticas_U.h"

#include <cstdint>

#include "nRuvDMCfgESocialDom_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// The pay items sent: earnings and deductions of the domestic workers.
#define DOM_CONDICAO_EVENTOS "E.TIPOEVENTO IN (1, 3) AND F.CATEGESOCIAL = 104"
// A calculated pay item with its contract and person.
#define DOM_JUNCOES_CALCULO                                                                                    \
  "FROM EVENTO E INNER JOIN CALCULOEVENTO C ON C.CODIGOEVENTO = E.CODIGOEVENTO "                               \
  "INNER JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = C.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR " \
  "INNER JOIN FUNCPESSOA PES ON PES.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
#define DOM_JUNCAO_PERIODO \
  "INNER JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOPERCALCULO = C.CODIGOPERCALCULO "
// The company's unmapped earnings and deductions of domestic workers.
#define DOM_EVENTOS_NAO_RELACIONADOS                                                                                \
  DOM_JUNCOES_CALCULO                                                                                              \
  "WHERE E.TIPOEVENTO IN (:PPROVENTOS, :PDESCONTOS) AND F.CATEGESOCIAL = :PCATEGESOCIAL AND C.CODIGOEMPRESA = " \
  ":PCODIGOEMPRESA AND (E.CODIGOEVENTOESOCIALDOMESTMEI IS NULL OR E.CODIGOEVENTOESOCIALDOMESTMEI = 0)"

// " WHERE " and the filter, or nothing for a blank filter.
std::string ComFiltro(std::string base, std::string_view filtro) {
  if (!ApararEspacos(filtro).empty()) base += "WHERE " + std::string(filtro);
  return base;
}

std::string TextoOuVazio(const TnField* f) { return f && !f->EhNulo() ? f->ComoString() : std::string(); }

}  // namespace

TTrabalhadorDomesticaSelecionado TMapTrabalhadorDomesticaSelecionado::Registro() const {
  return {.FCodigoFuncContr = CODIGOFUNCCONTR->ComoInteger(),
          .FCompetencia = COMPETENCIA->ComoDataHora(),
          .FEventoESocial = TextoOuVazio(EVENTOESOCIAL),
          .FTipoApuracao = TextoOuVazio(TIPOAPURACAO),
          .FCodExecEsocialDom = CODEXECESOCIALDOM->ComoInteger()};
}

// ---------------------------------------------------------------- statements

std::string TnRuvDadosFuncionariosDomesticasSQL::SelectSQL() {
  return "SELECT P.NOMEFUNC, P.DATAPGTOFOLHA, P.VALOREVENTO, P.CODIGOEVENTOESOCIALDOMESTMEI, P.TIPOEVENTO, P.COMPET, "
         "P.CODIGOFUNCCONTR, P.CODIGOEVENTO FROM PREEXECESOCIALDOM P WHERE P.COMPET = :PCOMPET AND P.CODIGOFUNCCONTR = "
         ":PCODIGOFUNCCONTR";
}

std::string TnRuvListaFuncionariosDomesticasSQL::SelectSQL() {
  return "SELECT DISTINCT F.CODIGOFUNCCONTR, PES.NOMEFUNC " DOM_JUNCOES_CALCULO DOM_JUNCAO_PERIODO
         "WHERE " DOM_CONDICAO_EVENTOS " AND C.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.COMPET = :PCOMPET";
}

std::string TnRuvSelectTrabalhadorDomestica::SQL_SELECT() {
  return "SELECT F.CODIGOFUNCCONTR, F.CODIGOFUNCPESSOA, F.CODIGOTIPOCONTR, F.CODIGOSIT, F.TIPOVINCULO, "
         "F.CODIGOCATEG, F.CATEGORIA, F.CATEGESOCIAL, F.MATRICORIG, PES.NOMEFUNC, PES.NOMESOCIAL, "
         "P.CODIGOTIPOCALC, P.COMPET, C.CODIGOEMPRESA, C.VALOREVENTO, E.CODIGOEVENTO, E.DATAINICIAL, "
         "E.DESCREVENTO, E.CODIGOPROCED, E.PROCEDPERSONALIZADO, E.CODIGOESTRUT, E.REFEREVENTO, E.TIPOEVENTO, "
         "E.CAMPORESCISAO, E.CODIGOEVENTOHOMOLOGNET, E.EVENTOFORMARBASES, E.GERARESOCIAL, E.GRAVAREVENTO, "
         "E.ORIGEMDADO, E.CODIGOEVENTOESOCIAL, E.CODIGOEVENTOESOCIALDOMESTMEI, FC.DATAPGTOFOLHA, "
         "P.CODIGOTIPOCALC " DOM_JUNCOES_CALCULO DOM_JUNCAO_PERIODO
         "LEFT JOIN FUNCPERCALCULO FC ON FC.CODIGOEMPRESA = C.CODIGOEMPRESA AND FC.CODIGOPERCALCULO = "
         "C.CODIGOPERCALCULO AND FC.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR "
         "WHERE " DOM_CONDICAO_EVENTOS
         " AND C.CODIGOEMPRESA = :PCODIGOEMPRESA AND P.COMPET = :PCOMPET AND P.CODIGOTIPOCALC = :PTIPOAPURACAO";
}

std::string TnRuvEventosNaoRelacionadosDomesticasSQL::SelectSQL() {
  return "SELECT DISTINCT E.CODIGOEVENTO, C.CODIGOEMPRESA, E.CODIGOEVENTOESOCIALDOMESTMEI " DOM_EVENTOS_NAO_RELACIONADOS
         " ORDER BY E.CODIGOEVENTO";
}

std::string TnRuvEventosNaoRelacionadosDomesticasSQL::FuncionarioSQL() {
  return "SELECT 1 " DOM_EVENTOS_NAO_RELACIONADOS " AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
}

#undef DOM_EVENTOS_NAO_RELACIONADOS
#undef DOM_JUNCAO_PERIODO
#undef DOM_JUNCOES_CALCULO
#undef DOM_CONDICAO_EVENTOS

// ---------------------------------------------------------------- cursors

TnRuvCursorDadosFuncionariosDomesticas::TnRuvCursorDadosFuncionariosDomesticas(TnDataHora ACompet,
                                                                               int ACodigoFuncContr)
    : TnCursorMap(TnRuvDadosFuncionariosDomesticasSQL::SelectSQL(),
                  {TnValor(ACompet.Data()), TnValor(ACodigoFuncContr)}) {}

std::string TnRuvCursorDomesticasSelecionado::GetSql(std::string_view AFiltro) {
  return ComFiltro(
      "SELECT EX.CODIGOFUNCCONTR, EX.COMPETENCIA, EX.TIPOAPURACAO, EX.EVENTOESOCIAL, EX.CODEXECESOCIALDOM FROM "
      "EXECESOCIALDOM EX ",
      AFiltro);
}

TnRuvCursorDomesticasSelecionado::TnRuvCursorDomesticasSelecionado(std::string_view AFiltro)
    : TnCursorMap(GetSql(AFiltro)) {}

std::unique_ptr<TnCursorMap<TMapTrabalhadorDomesticaSelecionado>> TnRuvCursorDomesticasSelecionado::New(
    std::string_view AFiltro) {
  return std::make_unique<TnRuvCursorDomesticasSelecionado>(AFiltro);
}

std::string TnRuvCursorContarCardsDomesticas::GetSql(std::string_view AFiltro) {
  const std::string rotulo =
      "CAST(CASE EX.STATUS WHEN 0 THEN 'Agendados' WHEN 1 THEN 'Processando' WHEN 2 THEN 'Verificar' "
      "WHEN 3 THEN 'Sucesso' WHEN 4 THEN 'Sucesso' END AS VARCHAR(11))";
  const std::string condicao = ApararEspacos(AFiltro).empty() ? std::string() : "where " + std::string(AFiltro) + " ";
  return "SELECT " + rotulo + " AS STATUS, COUNT(*) AS QTD FROM EXECESOCIALDOM EX " + condicao + "GROUP BY " + rotulo;
}

TnRuvCursorContarCardsDomesticas::TnRuvCursorContarCardsDomesticas(std::string_view AFiltro)
    : TnCursorMap(GetSql(AFiltro)) {}

std::unique_ptr<TnCursorMap<TMapCardsDomesticas>> TnRuvCursorContarCardsDomesticas::New(std::string_view AFiltro) {
  return std::make_unique<TnRuvCursorContarCardsDomesticas>(AFiltro);
}

std::string TnRuvCursorControleDomesticas::GetSql(std::string_view AFiltro) {
  return ComFiltro(
      "SELECT CAST(0 AS INTEGER) AS SELECIONADO, EX.STATUS, EX.CODIGOEMPRESA, E.NOMEEMPRESA, EX.EVENTOESOCIAL, "
      "EX.COMPETENCIA, EX.CODEXECESOCIALDOM, EX.DTHROBSERVACAO, EX.OBSERVACAO, EX.CODIGOFUNCCONTR, EX.NOMEFUNC, "
      "EX.CODIGOAPI "
      "FROM EXECESOCIALDOM EX INNER JOIN EMPRESA E ON E.CODIGOEMPRESA = EX.CODIGOEMPRESA ",
      AFiltro) + " ORDER BY EX.CODEXECESOCIALDOM";
}

TnRuvCursorControleDomesticas::TnRuvCursorControleDomesticas(std::string_view AFiltro)
    : TnCursorMap(GetSql(AFiltro), TnValores{}) {}

std::unique_ptr<TnCursorMap<TMapControleDomesticas>> TnRuvCursorControleDomesticas::New(std::string_view AFiltro) {
  return std::make_unique<TnRuvCursorControleDomesticas>(AFiltro);
}

std::string TnRuvCursorTrabalhadorDomesticaLogin::GetSql() {
  return "SELECT CFG.CPF, CFG.SENHAEGOV, CFG.USACERTIFDIGITAL, CFG.USAPROCURACAO, EST.CODIGOEMPRESA, "
         "EST.INSCRFEDERAL, CASE WHEN CFG.USACERTIFDIGITAL = '1' THEN CASE WHEN ESCFG1.UTILIZAROUTORGA = '1' THEN "
         "CO.INSCRFEDERAL ELSE EST.INSCRFEDERAL END ELSE NULL END AS INSCRICAOFEDERALCERTIFICADO "
         "FROM CFGESOCIALDOM CFG "
         "INNER JOIN ESTAB EST ON EST.CODIGOEMPRESA = CFG.CODIGOEMPRESA AND EST.CODIGOESTAB = 1 "
         "LEFT JOIN ESOCIALCFG ESCFG1 ON ESCFG1.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESCFG1.DATAINICIAL = "
         "(SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X WHERE X.CODIGOEMPRESA = EST.CODIGOEMPRESA) "
         "LEFT JOIN OUTORGADO O ON O.CODIGOEMPRESA = EST.CODIGOEMPRESA AND (O.INICIOVIGENCIA IS NULL OR "
         "O.INICIOVIGENCIA <= CURRENT_DATE) "
         "LEFT JOIN CERTIFICADOOUTORGA CO ON O.CODIGOCERTIFICADOOUTORGA = CO.CODIGOCERTIFICADOOUTORGA "
         "WHERE EST.CODIGOEMPRESA = :CODIGOEMPRESA "
         "ORDER BY O.INICIOVIGENCIA DESC NULLS LAST, O.CODIGOCERTIFICADOOUTORGA DESC";
}

TnRuvCursorTrabalhadorDomesticaLogin::TnRuvCursorTrabalhadorDomesticaLogin(int ACodigoEmpresa)
    : TnCursorMap(GetSql(), {TnValor(static_cast<std::int16_t>(ACodigoEmpresa))}) {}

std::string TnRuvCursorTrabalhadorDomesticaLogin::RemoverPontuacao(std::string_view Valor) {
  std::string r;
  for (char c : Valor)
    if (c != '.') r += c;
  std::string s;
  for (char c : r)
    if (c != '-') s += c;
  return s;
}

TModelLogin TnRuvCursorTrabalhadorDomesticaLogin::GetLogin() {
  TMapTrabalhadorDomesticaLogin& d = Dados();
  const bool vazio = IsEmpty();
  TModelLogin login;
  if (!vazio && ApararEspacos(TextoOuVazio(d.USACERTIFDIGITAL)) == "1") {
    login.inscricaoFederalCertificado = RemoverPontuacao(TextoOuVazio(d.INSCRICAOFEDERALCERTIFICADO));
    return login;
  }
  if (vazio) return login;
  login.inscricaoFederal = RemoverPontuacao(TextoOuVazio(d.CPF));
  login.senha = DecifrarSenhaEGov(TextoOuVazio(d.SENHAEGOV), d.CODIGOEMPRESA->ComoInteger());
  return login;
}

TnRuvCursorListaFuncionariosDomesticas::TnRuvCursorListaFuncionariosDomesticas(int ACodigoEmpresa, TnData ACompet)
    : TnCursorMap(TnRuvListaFuncionariosDomesticasSQL::SelectSQL(),
                  TnParametros{{"PCODIGOEMPRESA", static_cast<std::int16_t>(ACodigoEmpresa)}, {"PCOMPET", ACompet}}) {}

}  // namespace corvane
