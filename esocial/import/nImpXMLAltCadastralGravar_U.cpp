/*
 * Turns imported S-2205 events into rows ready to be staged for review, separately for the worker
 * and for the dependants. A selection supplies the candidates, a row builder maps each one to
 * named and typed columns, and a status function compares it with the last row marked to import.
 * LinhasEstagio drives either pair through function pointers and returns the rows without storing
 * them. The selections' order is part of the logic, because a duplicate is recognised only against
 * that one earlier row.
 */
#include "nImpXMLAltCadastralGravar_U.h"

#include <cstdint>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// The contract side and the imported side of both pages: the company's
// contracts with their person and imported admission, and the company's
// S-2205 events of the admission's CPF (kept there as imported, maybe with
// "." and "-").
#define ALTCADASTRAL_CONTRATO_E_EVENTO                                                                  \
  "FROM FUNCCONTRATO C "                                                                                \
  "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "                                       \
  "JOIN IMPXML I ON I.CODIGOEMPRESA = C.CODIGOEMPRESA AND I.CPF = P.CPFFUNC AND I.DATAADM = C.DATAADM " \
  "JOIN XML2205EVTALTCADASTRAL E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA "                                 \
  "AND E.CPFTRAB = SUBSTRING(REPLACE(REPLACE(I.CPF, '.', ''), '-', '') FROM 1 FOR 11) "

// Contact, address and disability records are optional: an event without them still gives a row,
// with nulls in their columns. An event without a XML2205DADOSTRABALHADOR record gives none. ORDER
// BY 2, 5 means contract and then alteration date, so a column inserted ahead of these changes the
// sort.
const char* const kSQLSelecaoAltFuncGravar =
    "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, I.COLABORADOR AS NOMEFUNC, E.CPFTRAB AS CPFFUNC, "
    "E.DTALTERACAO AS DATAALTERACAO, D.NMTRAB, D.NMSOC, D.SEXO, D.RACACOR, D.ESTCIV, D.GRAUINSTR, "
    "CT.FONEPRINC, CT.EMAILPRINC, EN.TPLOGRAD, EN.DSCLOGRAD, EN.NRLOGRAD, EN.BAIRRO, EN.CEP, EN.CODMUNIC, EN.UF, "
    "DF.DEFFISICA, DF.DEFVISUAL, DF.DEFAUDITIVA, DF.DEFMENTAL, DF.DEFINTELECTUAL, DF.REABREADAP, DF.INFOCOTA "
    ALTCADASTRAL_CONTRATO_E_EVENTO
    "JOIN XML2205DADOSTRABALHADOR D ON D.CODIGOEMPRESA = E.CODIGOEMPRESA AND D.IDEVENTO = E.IDEVENTO "
    "LEFT JOIN XML2205CONTATO CT ON CT.CODIGOEMPRESA = E.CODIGOEMPRESA AND CT.IDEVENTO = E.IDEVENTO "
    "LEFT JOIN XML2205ENDERECO EN ON EN.CODIGOEMPRESA = E.CODIGOEMPRESA AND EN.IDEVENTO = E.IDEVENTO "
    "LEFT JOIN XML2205INFODEFICIENCIA DF ON DF.CODIGOEMPRESA = E.CODIGOEMPRESA AND DF.IDEVENTO = E.IDEVENTO "
    "WHERE C.CODIGOEMPRESA = :E AND I.S2205FUNC = 3 "
    "AND NOT EXISTS (SELECT 1 FROM IMPXMLALTFUNCGRAVAR G WHERE G.CODIGOEMPRESA = C.CODIGOEMPRESA "
    "AND G.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND G.DATAALTERACAO = E.DTALTERACAO AND G.CPFFUNC = E.CPFTRAB) "
    "ORDER BY 2, 5";

// SEQDEP is selected to order the dependants within an alteration and is not staged. The NOT
// EXISTS key holds no dependant, so one staged dependant keeps the whole alteration from being
// selected again; all dependants of an alteration have to be staged in the same run.
const char* const kSQLSelecaoAltDepGravar =
    "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, I.COLABORADOR AS NOMEFUNC, E.CPFTRAB AS CPFFUNC, "
    "E.DTALTERACAO AS DATAALTERACAO, DP.SEQ AS SEQDEP, DP.TPDEP, DP.NMDEP, DP.DTNASCTO, DP.SEXODEP, DP.CPFDEP, "
    "DP.DEPIRRF, DP.DEPSF, DP.INCTRAB "
    ALTCADASTRAL_CONTRATO_E_EVENTO
    "JOIN XML2205DEPENDENTE DP ON DP.CODIGOEMPRESA = E.CODIGOEMPRESA AND DP.IDEVENTO = E.IDEVENTO "
    "WHERE C.CODIGOEMPRESA = :E AND I.S2205DEP = 3 "
    "AND NOT EXISTS (SELECT 1 FROM IMPXMLALTDEPGRAVAR G WHERE G.CODIGOEMPRESA = C.CODIGOEMPRESA "
    "AND G.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND G.DATAALTERACAO = E.DTALTERACAO AND G.CPFFUNC = E.CPFTRAB) "
    "ORDER BY 2, 5, 6";

#undef ALTCADASTRAL_CONTRATO_E_EVENTO

namespace {

TnValor Campo(const TnClientDataSet& ds, std::string_view nome) { return ds.FieldByName(nome).Valor(); }
std::string Texto(const TnClientDataSet& ds, std::string_view nome) { return ds.FieldByName(nome).ComoString(); }
// The value has to fit in 16 bits, since the cast does not check it.
TnValor Pequeno(int valor) { return TnValor(static_cast<std::int16_t>(valor)); }

// The columns that lead every staged row of both pages.
void Cabecalho(const TnClientDataSet& s, TnLinhaEstagio& linha) {
  // Both status functions look up CPFFUNC by this name, so it has to stay in the row.
  linha.push_back({"CODIGOEMPRESA", Campo(s, "CODIGOEMPRESA"), TnTipoCampo::SmallInt});
  linha.push_back({"CODIGOFUNCCONTR", Campo(s, "CODIGOFUNCCONTR"), TnTipoCampo::Integer});
  linha.push_back({"NOMEFUNC", Campo(s, "NOMEFUNC"), TnTipoCampo::String});
  linha.push_back({"CPFFUNC", Campo(s, "CPFFUNC"), TnTipoCampo::String});
  linha.push_back({"DATAALTERACAO", Campo(s, "DATAALTERACAO"), TnTipoCampo::Date});
}

}  // namespace

// Letter case is ignored, and if a name occurs twice the first one counts.
TnValor ValorEstagio(const TnLinhaEstagio& linha, std::string_view coluna) {
  for (const TnColunaEstagio& c : linha)
    if (IguaisSemCaixa(c.coluna, coluna)) return c.valor;
  // This null lets the first row of a run be compared with an empty anterior without a special
  // case.
  return {};
}

// A name that neither row holds is null on both sides and counts as equal, so the names in colunas
// must match those the row builders use. An empty list makes any two rows equal.
bool MesmosValoresEstagio(const TnLinhaEstagio& a, const TnLinhaEstagio& b, const std::vector<std::string>& colunas) {
  for (const std::string& coluna : colunas)
    if (!(ValorEstagio(a, coluna) == ValorEstagio(b, coluna))) return false;
  return true;
}

// The match is exact: "m" or "M " gives 0.
int SexoImportado(std::string_view sexo) {
  if (sexo == "M") return 1;
  if (sexo == "F") return 2;
  return 0;
}

std::string SimNaoImportado(std::string_view valor) { return valor == "S" ? "1" : "0"; }

const std::vector<std::string>& ColunasDadosAltFunc() {
  // These are the names of the staged row, hence ESTADOCIVIL where the selection says ESTCIV. The
  // alteration date is left out, so a later date alone does not make the data different.
  static const std::vector<std::string> colunas = {
      "NMTRAB",    "NMSOC",     "SEXO",      "RACACOR",     "ESTADOCIVIL", "GRAUINSTR",      "FONEPRINC",
      "EMAILPRINC", "TPLOGRAD", "DSCLOGRAD", "NRLOGRAD",    "BAIRRO",      "CEP",            "CODMUNIC",
      "UF",        "DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL",   "DEFINTELECTUAL", "REABREADAP",
      "INFOCOTA"};
  return colunas;
}

TnLinhaEstagio LinhaAltFunc(const TnClientDataSet& s) {
  TnLinhaEstagio linha;
  Cabecalho(s, linha);
  linha.push_back({"NMTRAB", Campo(s, "NMTRAB"), TnTipoCampo::String});
  linha.push_back({"NMSOC", Campo(s, "NMSOC"), TnTipoCampo::String});
  linha.push_back({"SEXO", Pequeno(SexoImportado(Texto(s, "SEXO"))), TnTipoCampo::SmallInt});
  linha.push_back({"RACACOR", Campo(s, "RACACOR"), TnTipoCampo::SmallInt});
  linha.push_back({"ESTADOCIVIL", Campo(s, "ESTCIV"), TnTipoCampo::SmallInt});
  // The code arrives as text, so "07" is staged as the number 7.
  linha.push_back(
      {"GRAUINSTR", Pequeno(InteiroDeTextoOuZero(ApararEspacos(Texto(s, "GRAUINSTR")))), TnTipoCampo::SmallInt});
  for (const char* c : {"FONEPRINC", "EMAILPRINC", "TPLOGRAD", "DSCLOGRAD", "NRLOGRAD", "BAIRRO", "CEP"})
    linha.push_back({c, Campo(s, c), TnTipoCampo::String});
  linha.push_back({"CODMUNIC", Campo(s, "CODMUNIC"), TnTipoCampo::Integer});
  linha.push_back({"UF", Campo(s, "UF"), TnTipoCampo::FixedChar});
  // An event without a disability record has nulls here, which are staged as "0" and not as null.
  for (const char* c : {"DEFFISICA", "DEFVISUAL", "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL", "REABREADAP",
                        "INFOCOTA"})
    linha.push_back({c, TnValor(SimNaoImportado(Texto(s, c))), TnTipoCampo::FixedChar});
  return linha;
}

int StatusAltFunc(const TnLinhaEstagio& linha, const TnLinhaEstagio& anterior) {
  // ColunasDadosAltFunc does not contain the CPF, so it is compared apart. On the first row
  // anterior is empty, its CPF reads as null and the row with a CPF gets 2.
  const bool mesmoCPF = ValorEstagio(linha, "CPFFUNC") == ValorEstagio(anterior, "CPFFUNC");
  return mesmoCPF && MesmosValoresEstagio(linha, anterior, ColunasDadosAltFunc()) ? kStatusEstagioDuplicado
                                                                                 : kStatusEstagioImportar;
}

TnLinhaEstagio LinhaAltDep(const TnClientDataSet& s) {
  TnLinhaEstagio linha;
  Cabecalho(s, linha);
  linha.push_back({"TPDEP", Campo(s, "TPDEP"), TnTipoCampo::String});
  linha.push_back({"NMDEP", Campo(s, "NMDEP"), TnTipoCampo::String});
  linha.push_back({"DTNASCTO", Campo(s, "DTNASCTO"), TnTipoCampo::Date});
  linha.push_back({"SEXODEP", Pequeno(SexoImportado(Texto(s, "SEXODEP"))), TnTipoCampo::SmallInt});
  // Trimming comes first so that a CPF of blanks also counts as not given. "52998224725" is staged
  // as "529.982.247-25".
  const std::string cpf(ApararEspacos(Texto(s, "CPFDEP")));
  linha.push_back({"CPFDEP", TnValor(cpf.empty() ? std::string("0") : FormatarInscrFederal(tifCPF, cpf)),
                   TnTipoCampo::String});
  for (const char* c : {"DEPIRRF", "DEPSF", "INCTRAB"})
    linha.push_back({c, TnValor(SimNaoImportado(Texto(s, c))), TnTipoCampo::FixedChar});
  linha.push_back({"ENTREGACERT", Campo(s, "DATAALTERACAO"), TnTipoCampo::Date});
  return linha;
}

int StatusAltDep(const TnLinhaEstagio& linha, const TnLinhaEstagio& anterior) {
  // Sex, the dependant's CPF and the yes/no columns are not compared, so a repeated dependant that
  // differs only in those still gets 3.
  return MesmosValoresEstagio(linha, anterior, {"CPFFUNC", "TPDEP", "NMDEP", "DTNASCTO"}) ? kStatusEstagioDuplicado
                                                                                          : kStatusEstagioImportar;
}

std::vector<TnLinhaEstagio> LinhasEstagio(TnClientDataSet& selecao, TnLinhaDaSelecao linhaDe,
                                          TnStatusDaLinha statusDe) {
  std::vector<TnLinhaEstagio> linhas;
  TnLinhaEstagio anterior;  // none yet: contract 0 and no values
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    TnLinhaEstagio linha = linhaDe(selecao);
    // The status is worked out before the STATUS column joins the row.
    const int status = statusDe(linha, anterior);
    linha.push_back({"STATUS", Pequeno(status), TnTipoCampo::SmallInt});
    // A duplicate does not replace anterior: for data A, A, B the statuses are 2, 3, 2, with B
    // compared to the first A. The copy has to be made before the row is moved into linhas.
    if (status == kStatusEstagioImportar) anterior = linha;
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

}  // namespace corvane
