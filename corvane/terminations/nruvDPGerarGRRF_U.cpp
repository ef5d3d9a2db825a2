/*
 * Builds the fixed-width GRRF text file for the contract terminations the user selects and hands
 * the same terminations to the FGTS debt process. The helpers at the top turn digits, texts, dates
 * and decimals into padded fields, and the MontarRegistro functions join those fields into records
 * 00, 10, 40 and 90. ValidarDado checks the filters, the responsible and the output folder;
 * Executar then reads the terminations into a vector, writes the header, and walks the vector one
 * establishment at a time. Terminations that belong to FGTS Digital stay out of the text but still
 * produce debt rows, and their amounts are compared with the S-5003 return afterwards. The file is
 * produced after the last debt run, and a failure in that run is reported without suppressing the
 * file.
 */
#include "nruvDPGerarGRRF_U.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "nEscritorDesligamento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/bookkeeping/nSQLeSocialS2299_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nFileStreamNotUnicode_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nFGTSRescisao_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebitoFGTS_U.h"
#include "platform/payroll/debts/nRuvSFuncoes_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- class facts

constexpr const char* kAreaTrabalhoRescisaoGRRF = "TnRuvDPAreaTrabalhoRescisao";
constexpr TnFatosClasse kFatosGerarGRRF{.categoria = menu::kArquivos,
                                        .caption = kCaptionGerarGRRF,
                                        .ordem = 10,
                                        .areaTrabalho = kAreaTrabalhoRescisaoGRRF,
                                        .areaTrabalhoNaNuvem = false};

// The named statements.
constexpr const char* kSQLFuncEscala05 = "FuncEscala05";
// The contract's row in force at :DATA of a history aliased F.
std::string EmVigorGRRF(const char* tabela) {
  // The :DATA placeholder is bound by Executar to the final date of the run, not to the
  // termination date, so the schedule and the job read are those in force at the end of the
  // selected period.
  return CondicaoVigente(
      {.tabela = tabela, .coluna = "DATAINICIAL", .linha = "F", .chaves = ChavesContrato("F"), .data = ":DATA"});
}
// Built while the program initialises, because the condition text comes from a function call. It
// must stay defined above kUnidade, which keeps a pointer to its characters.
const std::string kTextoFuncEscala05 =
    "SELECT E.CARGAHORMENSAL FROM FUNCESCALA F JOIN ESCALA E ON E.CODIGOESCALA = F.CODIGOESCALA WHERE "
    "F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
    EmVigorGRRF("FUNCESCALA");
// The CBO read by this statement reaches record 40, where its first four characters are used.
constexpr const char* kSQLFuncCargo10 = "FuncCargo10";
const std::string kTextoFuncCargo10 =
    "SELECT C.CBO FROM FUNCCARGO F JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO WHERE F.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
    EmVigorGRRF("FUNCCARGO");
// Returns one row per alimony beneficiary of the contract. Executar counts the rows by TIPOPGTO
// and uses PERCVALOR as a percentage just when the contract has a single row and its type is 1.
constexpr const char* kSQLPensaoJud03 = "PensaoJud03";
constexpr const char* kTextoPensaoJud03 =
    "SELECT P.CODIGOBENEF, P.TIPOPGTO, P.PERCVALOR FROM PENSAOJUD P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ORDER BY P.CODIGOBENEF";

// The terminations of the run: %WHERE the date, mode and filter conditions.
const std::string kSQLRescisoes =
    "SELECT E.TIPOINSCR, E.INSCRFEDERAL, P.PISFUNC, P.NOMEFUNC, P.SEXO, P.GRAUINSTR, P.DATANASC, P.CPFFUNC, "
    "C.DATAADM, C.CATEGORIA, C.DATAOPCAOFGTS, C.MATRICULAESOCIAL, C.CATEGESOCIAL, L.CODIGOEMPRESA, "
    "L.CODIGOFUNCCONTR, L.CODIGOESTAB, CT.NUMEROCTPS, CT.SERIECTPS, R.CODIGOFPAS, R.CODIGOOUTEMP, R.DATARESC, "
    "R.DATAPGTORESC, R.TIPOAFASTSEFIP, R.CODIGOSAQUE, R.CODIGOCAUSA, R.AVISOPREVIO, R.DATAAVPREVIO, R.REPOSICAOVAGA, "
    "R.REMMULTA, R.COMPLEMENTAR, R.NOVOEMPREGOAVPREVIO, R.DIASAVINDEN, "
    "CAST(COALESCE(R.REMMESANT, 0) + COALESCE(R.REMMESANT13, 0) AS NUMERIC(14,2)) AS VALMESANT, "
    "CAST(COALESCE(R.REMMES, 0) + COALESCE(R.REMMES13, 0) AS NUMERIC(14,2)) AS VALMES, "
    "CAST(COALESCE(R.REMINDEN, 0) + COALESCE(R.REMINDEN13, 0) AS NUMERIC(14,2)) AS VALINDEN, "
    "CAST(COALESCE(R.REMMULTA, 0) - COALESCE(R.VALORMESANT, 0) - COALESCE(R.VALORMES, 0) - COALESCE(R.VALORINDEN, 0) "
    "AS NUMERIC(14,2)) AS SALDORESC, "
    "CAST(COALESCE(R.VALORMESANT, 0) + COALESCE(R.VALORMES, 0) + COALESCE(R.VALORINDEN, 0) + "
    "COALESCE(R.VALORMULTA, 0) AS NUMERIC(14,2)) AS VALORTOTAL, "
    "COALESCE(SD.DATAHOMOLOGACAO, PO.DATAHOMOLG, PA.DATAHOMOLG) AS DATAHOMOLG "
    "FROM RESCISAO R "
    "JOIN CAUSADEMISSAO CD ON CD.CODIGOCAUSA = R.CODIGOCAUSA AND CD.EMITEGRFC = '1' "
    "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = R.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCLOCAL",
                     .coluna = "DATATRANSF",
                     .linha = "L",
                     .chaves = ChavesContrato("R"),
                     .data = ":pDataFinal"}) +
    " JOIN ESTAB E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND E.CODIGOESTAB = L.CODIGOESTAB "
    "JOIN FUNCSINDICATO S ON S.CODIGOEMPRESA = R.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCSINDICATO",
                     .coluna = "DATAINICIAL",
                     .linha = "S",
                     .sub = "Y",
                     .chaves = ChavesContrato("R"),
                     .data = ":pDataFinal"}) +
    " LEFT JOIN FUNCCTPS CT ON CT.CODIGOEMPRESA = R.CODIGOEMPRESA AND CT.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND " +
    CondicaoVigente({.tabela = "FUNCCTPS", .coluna = "DATAINICIAL", .linha = "CT", .sub = "Z", .chaves = ChavesContrato("R")}) +
    " LEFT JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = R.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = R.CODIGOPERCALCULO "
    "LEFT JOIN PERIODOCALCULOOUTINF PO ON PO.CODIGOEMPRESA = PC.CODIGOEMPRESA AND PO.CODIGOPERCALCULO = "
    "PC.CODIGOPERCALCULO "
    "LEFT JOIN PERIODOCALCULOOUTINF PA ON PA.CODIGOEMPRESA = PC.CODIGOEMPRESAAGRUPADOR AND PA.CODIGOPERCALCULO = "
    "PC.CODIGOPERCALCULOAGRUPADOR "
    "LEFT JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = R.CODIGOSINDDISSIDIOEMP ";
// The numbers are positions in the select list above: registration type, registration number, PIS,
// admission date and category. Inserting a column before the tenth changes the sort. Executar
// groups consecutive rows by company and establishment, so the rows of one establishment have to
// come out next to one another.
constexpr const char* kOrdemRescisoes = " ORDER BY 1, 2, 3, 9, 10";

// The responsible and the contact accountants.
constexpr const char* kSQLContador =
    "SELECT C.TIPOINSCR, C.INSCRFEDERAL, C.NOMECONT, C.ENDERECOCONT, C.NUMENDERCONT, C.COMPLENDERCONT, "
    "C.BAIRROENDERCONT, C.CEPENDERCONT, C.SIGLAESTADO, C.DDDFONE, C.NUMEROFONE, C.EMAIL, M.NOMEMUNIC, "
    "T.DESCRTIPOLOGRAD FROM CONTADOR C LEFT JOIN MUNICIPIO M ON M.SIGLAESTADO = C.SIGLAESTADO AND M.CODIGOMUNIC = "
    "C.CODIGOMUNIC LEFT JOIN TIPOLOGRADOURO T ON T.CODIGOTIPOLOGRAD = C.CODIGOTIPOLOGRAD WHERE C.CODIGOCONT = :C";

// The establishment: its municipality and the company's payroll
// configuration required; its street type, when it has one.
constexpr const char* kSQLEstab =
    "SELECT E.NOMEESTAB, E.ENDERECOESTAB, E.NUMENDERESTAB, E.COMPLENDERESTAB, E.BAIRROENDERESTAB, E.CEPENDERESTAB, "
    "E.SIGLAESTADO, E.DDDFONE, E.NUMEROFONE, E.CODIGOATIVFEDERAL, M.NOMEMUNIC, T.DESCRTIPOLOGRAD FROM ESTAB E JOIN "
    "MUNICIPIO M ON M.SIGLAESTADO = E.SIGLAESTADO AND M.CODIGOMUNIC = E.CODIGOMUNIC JOIN CFGEMPRESARUV CF ON "
    "CF.CODIGOEMPRESA = E.CODIGOEMPRESA LEFT JOIN TIPOLOGRADOURO T ON T.CODIGOTIPOLOGRAD = E.CODIGOTIPOLOGRAD "
    "WHERE E.CODIGOEMPRESA = :E AND E.CODIGOESTAB = :ESTAB";

constexpr const char* kSQLOutraEmpresa = "SELECT TIPOINSCR, INSCRFEDERAL FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O";

// The collective-agreement value: items of the agreement's terminations
// (TIPORESCISAO 5) of the same sequence and termination date.
constexpr const char* kSQLValorDissidio =
    "SELECT SUM(RE.VALOREVENTO) FROM RESCISAOEVENTO RE JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND "
    "R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND R.COMPLEMENTAR = RE.COMPLEMENTAR JOIN EVENTO EV ON EV.CODIGOEVENTO = "
    "RE.CODIGOEVENTO WHERE RE.CODIGOEMPRESA = :E AND RE.CODIGOFUNCCONTR = :C AND RE.COMPLEMENTAR = :S AND "
    "R.DATARESC = :D AND R.TIPORESCISAO = 5 AND EV.CODIGOESTRUT IN ('98.01.01', '98.01.16', '98.01.13', '98.01.15', "
    "'98.01.05', '98.01.09', '98.01.08', '98.01.03')";

// The FGTS Digital check: the contract's FGTS debts of the termination date,
// the FGTS of its items already deposited, and what the S-5003 returns of its
// S-2299 computed (returns of transactions a processed rectification
// replaced left out).
constexpr const char* kSQLDebitoFGTSDigital =
    "SELECT SUM(VALORDEVIDO) FROM DEBITOFGTSFUNC WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATALCTOCTR = :D";
constexpr const char* kSQLFGTSDepositado =
    "SELECT SUM(RE.VALOREVENTO) FROM RESCISAOEVENTO RE JOIN EVENTO EV ON EV.CODIGOEVENTO = RE.CODIGOEVENTO WHERE "
    "RE.CODIGOEMPRESA = :E AND RE.CODIGOFUNCCONTR = :C AND EV.CODIGOESTRUT IN ('98.01.07', '98.01.08')";
// Keyed by MATRICULA and CODCATEG instead of the contract code, which is why the run carries both
// values along with the termination. The NOT EXISTS drops a return whose transaction is named as
// rectified by another one with status 8 or 15.
constexpr const char* kSQLFGTSRetorno =
    "SELECT SUM(B.DPSFGTS) FROM ESOCIALRET5003BASEPERAPUR B JOIN ESOCIALRET5003INFOTRABFGTS I ON I.CODIGOEMPRESA = "
    "B.CODIGOEMPRESA AND I.CODIGOESOCIALTRANSACAO = B.CODIGOESOCIALTRANSACAO AND I.EVENTO = B.EVENTO AND "
    "I.SEQESTABLOT = B.SEQESTABLOT AND I.SEQEVENTO = B.SEQINFOTRABFGTS WHERE B.CODIGOEMPRESA = :E AND B.EVENTO = "
    "'S-2299' AND I.MATRICULA = :M AND I.CODCATEG = :CAT AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T WHERE "
    "T.CODIGOEMPRESA = B.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAORETIF = B.CODIGOESOCIALTRANSACAO AND T.STATUS IN "
    "(8, 15))";

// ---------------------------------------------------------------- layout helpers

// Digits only, right-aligned and zero-filled; a longer number keeps its
// last digits.
std::string Numero(std::string_view texto, std::size_t largura) {
  // Punctuation goes before the width is applied: "1234-5" in width 4 becomes "12345" and then
  // "2345". A text without digits gives a field full of zeros, so a missing number still takes up
  // its positions.
  std::string digitos = SomenteDigitos(texto);
  if (digitos.size() > largura) digitos = digitos.substr(digitos.size() - largura);
  return PreencherEsquerda(digitos, largura, '0');
}
// A negative value is written as zero, since the field has no room for a sign and the digit filter
// would otherwise turn -5 into 5.
std::string Numero(std::int64_t valor, std::size_t largura) { return Numero(std::to_string(valor < 0 ? 0 : valor), largura); }

// Left-aligned and blank-filled; a longer text is cut.
std::string Alinhado(std::string_view texto, std::size_t largura) {
  // The cut falls on a character boundary, so a letter of two bytes is not split. The width counts
  // characters and not bytes, which matches the file once the text has been converted to one byte
  // per character.
  std::string t(texto.substr(0, std::min(texto.size(), BytePeloCaractereUTF8(texto, largura))));
  const std::size_t n = ContarCaracteresUTF8(t);
  if (n < largura) t.append(largura - n, ' ');
  return t;
}

// Shared by the free-text fields of the records. The worker's name in record 40 calls ExcluiSimb
// directly, with 1 instead of 2 as its second argument.
std::string Limpo(std::string_view texto, std::size_t largura) { return ExcluiSimb(texto, 2, true, largura); }

// Eight positions in the order day, month, year. A zero date gives eight blanks, so a caller that
// needs zeros has to test for it first, as record 40 does for the homologation date.
std::string Data(TnData d) {
  if (d.EhZero()) return std::string(8, ' ');
  return PreencherEsquerda(std::to_string(d.Dia()), 2) + PreencherEsquerda(std::to_string(d.Mes()), 2) +
         PreencherEsquerda(std::to_string(d.Ano()), 4);
}

// Leading blanks removed, zero-filled.
std::string Fone(std::string_view texto, std::size_t largura) {
  return Numero(std::string(ApararEspacos(texto)), largura);
}

std::string Estado(std::string_view uf) { return Alinhado(ExcluiSimb(uf, 2, false, 0), 2); }

// 359 characters and the "*": counted in characters, since a text kept as
// typed (the e-mail) may hold letters of more than one byte that the file
// writes as one.
std::string Final(const std::string& registro) { return Alinhado(registro, 359) + "*"; }

// The whole number a decimal rounds to (ties to even).
std::int64_t InteiroDPGerarGRRF(const TnDecimal& valor) {
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The rounded decimal may still
  // carry a scale, so the loop removes one power of ten per decimal place; those digits are
  // already zero and the division loses nothing.
  const TnDecimal r = valor.Arredondar(0, TnArredondamento::MeioParaPar);
  __int128 u = r.Unidades();
  for (int e = r.Escala(); e > 0; --e) u /= 10;
  return static_cast<std::int64_t>(u);
}

// A text of digits only read as a number (0 for any other text).
std::int64_t NumeroInteiro(const std::string& texto) {
  // Eighteen digits fit in 64 bits, so std::stoll cannot overflow here. Longer texts return 0, and
  // callers can't tell them from a real zero.
  if (texto.empty() || texto.size() > 18 || SomenteDigitos(texto).size() != texto.size()) return 0;
  return std::stoll(texto);
}

// Movement V3 changes record 40 in two ways: the three monthly amounts become zeros and the last
// amount is taken from remMulta instead of the balance.
bool EhV3(const std::string& movimento) { return ApararEspacos(movimento) == "V3"; }

}  // namespace

// ---------------------------------------------------------------- layout

std::string AvisoFGTSDigitalGRRF(TnData inicio) {
  // The starting date is written into both halves of the notice, so the limit between the two
  // collection routes reads the same in each. DataModuleCreate puts the result in the disabled
  // memo parameter.
  const std::string data = inicio.ParaTextoBR();
  return "O recolhimento de FGTS sobre as verbas rescisórias de desligamento ocorrido a partir de " + data +
         ", com motivo que permite o saque do FGTS, deve ocorrer via guias do FGTS Digital.\rRescisões anteriores a "
         "data " +
         data + ", os recolhimentos se mantém via GRRF/Conectividade Social.";
}

// Translates the registration type stored in the database into the one used in the file: 1 becomes
// 3, 2 becomes 1 and 3 becomes 2. A type left at 0 gives -1, which Numero writes as 0.
int TipoInscricaoGRRF(int tipoInscr) { return tipoInscr == 1 ? 3 : tipoInscr - 1; }

// Amounts are written in cents without a separator: 1234.56 becomes 123456 and is filled to
// "000000000123456". A negative amount comes out as fifteen zeros, because Numero replaces it with
// 0.
std::string CentavosGRRF(const TnDecimal& valor) {
  return Numero(InteiroDPGerarGRRF(valor * TnDecimal(100)), 15);
}

std::string EnderecoGRRF(const std::string& tipoLogradouro, const std::string& rua, const std::string& numero,
                         const std::string& complemento) {
  const std::string num(ApararEspacos(numero));
  // A number made of digits that reads as zero, such as "0" or "000", is left out of the address
  // just like an empty one. "S/N" or "12A" contain other characters and are kept.
  const bool semNumero = num.empty() || (SomenteDigitos(num).size() == num.size() && NumeroInteiro(num) == 0);
  return Limpo(tipoLogradouro + " " + rua + " " + (semNumero ? "" : num + " ") + complemento, 50);
}

// Maps the company size code to the one-character field of record 10. Codes 1, 7, 9, 10 and 11
// share "1", and 2 and 8 share "2"; other codes pass through as their own text.
std::string IndicadorSimplesGRRF(int porte) {
  switch (porte) {
    case 1: case 7: case 9: case 10: case 11: return "1";
    case 2: case 8: return "2";
    default: return std::to_string(porte);
  }
}

namespace {
// The notice code without the movement exceptions. Cause 12 turns notice type 3 into "1", while
// the same type under another cause stays "3"; type 4 becomes "2".
std::string IndicadorAvisoGeral(const TnDadosAvisoGRRF& d) {
  if (d.codigoCausa == 12 && (d.avisoPrevio == 1 || d.avisoPrevio == 3)) return "1";
  if (d.avisoPrevio == 4) return "2";
  return std::to_string(d.avisoPrevio);
}
}  // namespace

// Applies the movement exceptions first and falls back on IndicadorAvisoGeral. "3" comes from I5
// or R1 with notice type 2 and withdrawal code 7, or from I1 with notice type 1 and a new job
// during the notice.
std::string IndicadorAvisoGRRF(const TnDadosAvisoGRRF& d) {
  const std::string mov(ApararEspacos(d.tipoAfastSefip));
  const bool i5OuR1 = mov == "I5" || mov == "R1";
  std::string r;
  if (i5OuR1 && d.avisoPrevio == 2 && d.codigoSaque == 7)
    r = "3";
  else if (mov == "I1" && d.avisoPrevio == 1 && d.novoEmpregoAvPrevio == 1)
    r = "3";
  else
    r = IndicadorAvisoGeral(d);
  // Indemnified notice days cancel the exception for I5 and R1. With notice type 2 and withdrawal
  // code 7 the result is "3" when there are no such days, but 30 days bring it back to "2". This
  // has to follow the choice above, because it overwrites r.
  if (i5OuR1 && d.diasAvInden > 0) r = IndicadorAvisoGeral(d);
  return Alinhado(r, 1);
}

// Gives the latest of three dates: the notice date, 29 days before the termination, and the
// admission. For a termination on 30 June and a notice on 10 May it gives 1 June, and an admission
// on 15 June would move it to 15 June. Notice types other than 1 and 3 leave the field blank.
std::string InicioAvisoGRRF(const TnDadosAvisoGRRF& d) {
  if (d.avisoPrevio != 1 && d.avisoPrevio != 3) return std::string(8, ' ');
  TnData inicio = d.dataAvPrevio;
  // Both ends count, so going back 29 days gives a period of 30 days. Without a termination date
  // this limit is skipped.
  if (!d.dataResc.EhZero() && d.dataResc.SomarDias(-29) > inicio) inicio = d.dataResc.SomarDias(-29);
  if (d.dataAdm > inicio) inicio = d.dataAdm;
  return Data(inicio);
}

namespace {
std::string Local(const TnLocalGRRF& l) {
  // The address block shared by records 00 and 10. The street was already cleaned and composed by
  // EnderecoGRRF, so here it is just brought to its 50 positions. Changing a width moves the
  // fields that follow the block in both records.
  return Alinhado(l.endereco, 50) + Limpo(l.bairro, 20) + Numero(l.cep, 8) + Limpo(l.cidade, 20) + Estado(l.uf) +
         Fone(l.ddd, 4) + Fone(l.fone, 8);
}
}  // namespace

// Describes the accountant responsible for the file, with the contact's name and the collection
// date. Fields are located by position, so the order and widths of these appends are the layout
// itself.
std::string MontarRegistro00GRRF(const TnRegistro00GRRF& r) {
  std::string s = "00" + std::string(51, ' ') + "2";
  s += Numero(TipoInscricaoGRRF(r.tipoInscr), 1);
  s += Numero(r.inscricao, 14);
  s += Limpo(r.nome, 30);
  s += Limpo(r.contato, 20);
  s += Local(r.local);
  s += Alinhado(r.email, 60);
  s += Data(r.dataRecol);
  return Final(std::move(s));
}

// Describes the establishment whose record 40 lines follow it. Executar fills it once per group
// and writes it when the group's first record 40 is due.
std::string MontarRegistro10GRRF(const TnRegistro10GRRF& r) {
  std::string s = "10";
  s += Numero(TipoInscricaoGRRF(r.tipoInscr), 1);
  s += Numero(r.inscricao, 14);
  s += std::string(36, '0');
  s += Limpo(r.nome, 40);
  s += Local(r.local);
  s += Numero(r.atividade, 7);
  s += Alinhado(IndicadorSimplesGRRF(r.porte), 1);
  s += Numero(r.fpas, 3);
  return Final(std::move(s));
}

// Describes one termination. The fields have no separators, so both branches of a choice must
// append the same number of characters; otherwise the fields after it shift.
std::string MontarRegistro40GRRF(const TnRegistro40GRRF& r) {
  const bool v3 = EhV3(r.aviso.tipoAfastSefip);
  std::string s = "40";
  s += Numero(TipoInscricaoGRRF(r.tipoInscr), 1);
  s += Numero(r.inscricao, 14);
  // The other employer takes fifteen positions either way: one for the type and fourteen for the
  // number, or fifteen zeros when there is none.
  if (r.tipoInscrOutEmp == 0) {
    s += std::string(15, '0');
  } else {
    s += Numero(TipoInscricaoGRRF(r.tipoInscrOutEmp), 1);
    s += Numero(r.inscricaoOutEmp, 14);
  }
  s += Numero(ApararEspacos(r.pis), 11);
  s += Data(r.dataAdm);
  s += Numero(ApararEspacos(r.categoria), 2);
  s += ExcluiSimb(r.nome, 1, true, 70);
  const std::string ctps(ApararEspacos(r.numeroCTPS));
  // A work-card number above 9999999 keeps its first seven digits, unlike Numero, which keeps the
  // last ones: "12345678" is written "1234567". "00123456" has eight characters but a small value,
  // so it goes through Numero and becomes "0123456".
  s += NumeroInteiro(ctps) > 9999999 ? ctps.substr(0, 7) : Numero(ctps, 7);
  s += Numero(ApararEspacos(r.serieCTPS), 5);
  s += Numero(r.sexo, 1);
  s += Numero(r.grauInstr, 2);
  s += Data(r.dataNasc);
  // The monthly load is divided by 300 and rounded to a whole number, with halves going up: 13200
  // gives 44. The outer conversion just turns that whole decimal into an integer for the two-digit
  // field.
  s += Numero(InteiroDPGerarGRRF(r.cargaHorMensal.Dividir(TnDecimal(300), 0, TnArredondamento::MeioParaCima)), 2);
  // Six positions: two zeros and the first four characters of the CBO, so "412105" is written
  // "004121". A shorter code is filled with blanks on the right.
  s += "00" + Alinhado(r.cbo.substr(0, std::min<std::size_t>(r.cbo.size(), 4)), 4);
  s += Data(r.dataOpcaoFGTS);
  s += Alinhado(ApararEspacos(r.aviso.tipoAfastSefip), 2);
  s += Data(r.aviso.dataResc);
  s += Numero(r.aviso.codigoSaque, 2) + " ";
  s += IndicadorAvisoGRRF(r.aviso);
  s += InicioAvisoGRRF(r.aviso);
  s += r.reposicaoVaga ? "S" : "N";
  // The homologation date is filled with zeros when missing, whereas the other dates of this
  // record are left blank by Data.
  s += r.dataHomolg.EhZero() ? std::string(8, '0') : Data(r.dataHomolg);
  s += CentavosGRRF(r.valorDissidio);
  s += v3 ? std::string(15, '0') : CentavosGRRF(r.valMesAnt);
  s += v3 ? std::string(15, '0') : CentavosGRRF(r.valMes);
  s += v3 ? std::string(15, '0') : CentavosGRRF(r.valInden);
  s += std::string(1, r.indicadorPensao);
  // The percentage is written with two implied decimals: 30.00 becomes 3000 and then "03000".
  s += Numero(InteiroDPGerarGRRF(r.percPensao * TnDecimal(100)), 5);
  s += CentavosGRRF(r.valorPensao);
  s += Numero(ApararEspacos(r.cpf), 11);
  s += std::string(20, '0');
  // For V3 the full penalty base is reported. Otherwise it is the balance computed by the
  // statement, and a negative balance counts as zero.
  TnDecimal saldo = v3 ? r.remMulta : (r.saldoResc.Sinal() > 0 ? r.saldoResc : TnDecimal());
  // A collective-agreement value takes the place of this balance: when there is one, the field
  // carries zeros and the amount appears solely in the agreement field earlier in the record.
  s += r.valorDissidio.EhZero() ? CentavosGRRF(saldo) : std::string(15, '0');
  return Final(std::move(s));
}

// A constant trailer. Executar appends it without a line break, while the records before it end in
// "\r\n".
std::string MontarRegistro90GRRF() { return Final("90" + std::string(51, '9')); }

}  // namespace corvane

// ---------------------------------------------------------------- the process

namespace corvane {

namespace {

// One selected termination, as the run uses it.
struct TnRescisaoGRRF {
  // sequencia holds R.COMPLEMENTAR. It selects the agreement items and becomes SEQ in the debt row
  // of a complementary run.
  int empresa = 0, contrato = 0, estab = 0, sequencia = 0;
  int tipoInscr = 0;
  std::string inscricao, matricula;
  TnValor categoriaESocial;
  int codigoOutEmp = 0;
  TnData dataPgtoResc;
  // Set from the termination date. A termination with this flag gets a debt row and enters the
  // value check at the end, but has no record 40.
  bool fgtsDigital = false;
  // The sum of the two monthly amounts, the indemnified amount and the penalty. It becomes
  // VALORDEVIDO in the debt row and isn't written to the text file.
  TnDecimal valorTotal;
  // Filled in two steps: the cursor loop copies what the main statement returns, and the group
  // loop adds the other employer, schedule, CBO, alimony and agreement values.
  TnRegistro40GRRF r40;
};

std::string Str(const TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? std::string() : v.ComoString();
}
// Accepts numeric columns and codes stored as text. Text is reduced to its digits, and more than
// nine of them give 0 so that std::stoi stays within range. Null also reads as 0, so a caller
// can't tell a missing code from a zero one.
int Int(const TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  if (v.EhNulo()) return 0;
  if (v.Tipo() == TnTipoCampo::String || v.Tipo() == TnTipoCampo::FixedChar) {
    const std::string d = SomenteDigitos(v.ComoString());
    return d.empty() || d.size() > 9 ? 0 : std::stoi(d);
  }
  return v.ComoInteger();
}
TnData Dt(const TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? TnData() : v.ComoData();
}
// Values are read at two decimal places, which is the precision the cents fields need; null
// becomes zero.
TnDecimal Dec(const TnClientDataSet& ds, const char* campo) {
  const TnValor v = ds.FieldByName(campo).Valor();
  return v.EhNulo() ? TnDecimal() : v.ComoDecimal(2);
}
// The address columns of the accountant's or the establishment's statement
// (the street type, city, state and telephone named alike in both).
TnLocalGRRF LerLocal(const TnClientDataSet& ds, const char* rua, const char* numero, const char* complemento,
                     const char* bairro, const char* cep) {
  return {.endereco = EnderecoGRRF(Str(ds, "DESCRTIPOLOGRAD"), Str(ds, rua), Str(ds, numero), Str(ds, complemento)),
          .bairro = Str(ds, bairro),
          .cep = Str(ds, cep),
          .cidade = Str(ds, "NOMEMUNIC"),
          .uf = Str(ds, "SIGLAESTADO"),
          .ddd = Str(ds, "DDDFONE"),
          .fone = Str(ds, "NUMEROFONE")};
}

TnDecimal Soma(TnDMConexao& con, const char* sql, const TnParametros& p) {
  // SUM without matching rows returns one row holding null, so both that case and an empty result
  // are turned into zero. Callers can then add and compare without testing for null.
  auto ds = con.Abrir(sql, p, 1);
  return ds->IsEmpty() || ds->Valor(0).EhNulo() ? TnDecimal() : ds->Valor(0).ComoDecimal(2);
}

}  // namespace

// The parameters must exist before Param can reach them, so the base class call comes first. The
// sequence field is then enabled according to the current value of the complementary option.
void TnruvDPGerarGRRF::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetMsgTreeExibir(true);
  Param(kParamAvisoFGTSDigitalGRRF).SetAsString(AvisoFGTSDigitalGRRF(payroll::TnRuvUtilFGTSDigital().DataInicio()));
  Param(kParamComplementarGRRF).SetEnabled(GetControlValues(kParamComplementaresGRRF) == "1");
}

// Defines the input form. Group and companies exclude each other: one is enabled and required
// while the other is empty, and is cleared once the other is filled. With both empty both are
// required, so the user has to choose one.
void TnruvDPGerarGRRF::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionPainelGerarGRRF);
  p.AddItem(kParamAvisoFGTSDigitalGRRF, "Aviso", {TnTipoCampo::String, 1000}, TnControleParam::Memo)
      .SetEnabled(false)
      .SetHint("Recolhimento do FGTS rescisório via FGTS Digital");
  p.AddItem(kParamDataRecolGRRF, "Data Recolhimento", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  p.AddItem(kParamDataInicialGRRF, "Data Inicial Rescisão", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItem(kParamDataFinalGRRF, "Data Final Rescisão", {TnTipoCampo::Date}, TnControleParam::Data);
  p.AddItem(kParamComplementaresGRRF, "Rescisão Complementar", {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Não=0;Sim=1")
      .SetValorPadrao("0")
      .SetRequired(true);
  p.AddItem(kParamComplementarGRRF, "Sequência Rescisão", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetEnabled(false);
  p.AddItemEntrada(kParamGrupoProcGRRF, "Grupo Processamento", "CODIGOGRUPOPROC")
      .SetExpressao(TnSlotExpressao::Enabled, std::string("VAZIO(") + kParamEmpresasGRRF + ")")
      .SetExpressao(TnSlotExpressao::Required, std::string("VAZIO(") + kParamEmpresasGRRF + ")")
      .SetExpressao(TnSlotExpressao::Clear, std::string("NOT(VAZIO(") + kParamEmpresasGRRF + "))");
  p.AddItem(kParamEmpresasGRRF, "Empresas", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetExpressao(TnSlotExpressao::Enabled, std::string("VAZIO(") + kParamGrupoProcGRRF + ")")
      .SetExpressao(TnSlotExpressao::Required, std::string("VAZIO(") + kParamGrupoProcGRRF + ")")
      .SetExpressao(TnSlotExpressao::Clear, std::string("NOT(VAZIO(") + kParamGrupoProcGRRF + "))");
  for (auto [alias, caption] : {std::pair{kParamEstabsGRRF, "Filiais"}, std::pair{kParamOrgansGRRF, "Organogramas"},
                                std::pair{kParamFuncsGRRF, "Contratos"}, std::pair{kParamSindsGRRF, "Sindicatos"},
                                std::pair{kParamTiposContrsGRRF, "Tipos Contratos"}})
    p.AddItem(alias, caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem(kParamRespArqGRRF, "Responsável Pelo Arquivo", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem(kParamPessoaContatoGRRF, "Pessoa de Contato", {TnTipoCampo::Integer}).SetRequired(true);
  // Empty: the default folder (the web host writes no folder at all).
  p.AddItem(kParamPastaArqGRRF, "Pasta geração arquivo", {TnTipoCampo::String, 250}, TnControleParam::Diretorio)
      .SetValorPadrao(kPastaPadraoGRRF)
      .SetVisible(!EmWeb());
  // Hidden from the user and meant to be set by a caller. Executar compares it with nsNao to
  // decide whether FGTS Digital terminations without a processed S-2299 are dropped or merely
  // listed.
  p.AddItem(kParamValidacaoExternaGRRF, "Validar externo", {TnTipoCampo::Integer}, TnControleParam::Oculto)
      .SetValorPadrao("0")
      .SetVisible(false);
}

// Repeats the rule of DataModuleCreate whenever the complementary option changes, so the sequences
// can be edited just while that option is "1".
void TnruvDPGerarGRRF::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), kParamComplementaresGRRF))
    Param(kParamComplementarGRRF).SetEnabled(GetControlValues(kParamComplementaresGRRF) == "1");
}

std::string TnruvDPGerarGRRF::Texto(const char* alias) const {
  return std::string(ApararEspacos(GetControlValues(alias)));
}

// Accepts a date value or a text in Brazilian format. Null and text that can't be read as a date
// both give the default, without an error.
TnData TnruvDPGerarGRRF::DataOuPadrao(const char* alias, TnData padrao) const {
  const TnValor& v = Params().Param(alias).Valor();
  if (v.EhNulo()) return padrao;
  if (v.Tipo() == TnTipoCampo::Date) return v.ComoData();
  const auto d = TnData::LerBR(v.ComoString());
  return d ? *d : padrao;
}

// In these hosting modes the file is offered for download, so the folder is neither shown, checked
// nor created.
bool TnruvDPGerarGRRF::EmWeb() const { return Cloud() || EhCloud() || EhWeb() || EhHttp(); }

// An empty folder or the bare root "C:\\" gives the default marker. Callers compare the result
// with kPastaPadraoGRRF and replace it with temp/grrf, so the marker itself is not used as a path.
std::string TnruvDPGerarGRRF::PastaDestino() const {
  const std::string pasta = Texto(kParamPastaArqGRRF);
  if (pasta.empty() || EmMaiusculas(pasta) == "C:\\") return kPastaPadraoGRRF;
  return pasta;
}

void TnruvDPGerarGRRF::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  for (const char* alias : {kParamComplementarGRRF, kParamEmpresasGRRF, kParamEstabsGRRF, kParamFuncsGRRF,
                            kParamSindsGRRF, kParamTiposContrsGRRF})
    try {
      // The generated condition is thrown away; the call is made for the exception it raises on a
      // malformed interval. Catching it here ties the message to the field that caused it, before
      // Executar builds the real filters.
      FilterInterval("X", Texto(alias));
    } catch (const std::invalid_argument& e) {
      throw EnParam(alias, e.what());
    }
  try {
    // Organisation classifications are checked with the same text options Executar uses for
    // L.CLASSIFORGAN, so what passes here is read the same way there.
    FilterInterval("X", Texto(kParamOrgansGRRF), true, kInclusaoTexto);
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamOrgansGRRF, e.what());
  }
  // Without the responsible no header can be written: refused before anything.
  auto responsavel = Contexto().Conexao().Abrir(kSQLContador, {{"C", Param(kParamRespArqGRRF).AsInteger()}}, 1);
  // Executar reads the header from this same row without testing for an empty result, so it
  // depends on this refusal.
  if (responsavel->IsEmpty()) throw EnParam(kParamRespArqGRRF, kMsgResponsavelInexistenteGRRF);
  if (EmWeb()) return;
  // The folder is made sure of before anything is written.
  const std::string pasta = PastaDestino();
  std::error_code erro;
  std::filesystem::path caminho(pasta);
  // Must match the path Executar builds when it writes, or the folder created here would not be
  // the one the file goes to. It is relative to the process's working directory.
  if (pasta == kPastaPadraoGRRF) caminho = std::filesystem::path("temp") / "grrf";
  // An existing folder isn't an error for create_directories. Failures go into erro instead of
  // being thrown, and the test below turns them into a message.
  std::filesystem::create_directories(caminho, erro);
  if (erro || !std::filesystem::is_directory(caminho)) {
    // A folder typed by the user is reported on its own field; a failure with the default folder
    // has no field to blame and is raised as a general error.
    if (pasta != kPastaPadraoGRRF) throw EnParam(kParamPastaArqGRRF, kMsgPastaInvalidaGRRF);
    throw std::runtime_error(kMsgPastaInvalidaGRRF);
  }
}

// Works in a fixed order: select, write the header, drop terminations lacking an S-2299, write the
// groups, run the last debts, compare the FGTS Digital values, and produce the file. The debt
// process is configured once for the run and once more for each establishment.
void TnruvDPGerarGRRF::Executar() {
  TnDMPowerParam::Executar();
  // Emptied first, so that a run without a file doesn't show the path of the previous one in its
  // final message.
  arquivoGerado_.clear();
  TnAviso aviso(Mensagens());
  TnDMConexao& con = Contexto().Conexao();

  // The debt process, freed at the end in every case.
  TnSubProcesso sub(kClasseGerarDebitoFGTS, "GRRF");
  auto* debito = dynamic_cast<TnRuvDPGerarDebitoFGTS*>(&*sub);
  if (!debito) throw std::runtime_error(std::string("A classe ") + kClasseGerarDebitoFGTS + " não é o processo de débitos do FGTS");
  // The debt process adds its messages to this run's list and doesn't display a tree of its own,
  // so the user sees one set of results.
  debito->SetMsgTreeLista(&Mensagens());
  debito->SetMsgTreeExibir(false);
  debito->SetControlValues("pCodigoEmpresa", "0");
  debito->SetControlValues("pFuncs", Texto(kParamFuncsGRRF));

  const int respArq = static_cast<int>(Param(kParamRespArqGRRF).AsInteger());
  const int contato = Param(kParamPessoaContatoGRRF).EhNulo() ? 0 : static_cast<int>(Param(kParamPessoaContatoGRRF).AsInteger());
  // Empty limits become 1950 and 2100, which lets the same BETWEEN serve an open period. The final
  // date is also the reference for the location, union, schedule and job in force, so leaving it
  // empty reads them as of the end of 2100.
  const TnData dataInicial = DataOuPadrao(kParamDataInicialGRRF, TnData::DeAnoMesDia(1950, 1, 1));
  const TnData dataFinal = DataOuPadrao(kParamDataFinalGRRF, TnData::DeAnoMesDia(2100, 12, 31));
  const TnData dataRecol = DataOuPadrao(kParamDataRecolGRRF, TnData());
  const bool complementar = GetControlValues(kParamComplementaresGRRF) == "1";
  const std::string sequencias = Texto(kParamComplementarGRRF);

  // The selection.
  std::string sql = kSQLRescisoes;
  TnParametros valores{{"pDataInicial", dataInicial}, {"pDataFinal", dataFinal}};
  // A normal run selects type 1 by termination date. A complementary run selects by payment date,
  // leaves out types 1 and 4, and can be narrowed to certain sequences. The WHERE is opened here,
  // so the filters below can simply be appended.
  if (!complementar)
    sql += "WHERE R.DATARESC BETWEEN :pDataInicial AND :pDataFinal AND R.TIPORESCISAO = 1";
  else
    sql += "WHERE R.DATAPGTORESC BETWEEN :pDataInicial AND :pDataFinal AND R.TIPORESCISAO NOT IN (1, 4)" +
           FilterInterval("R.COMPLEMENTAR", sequencias);
  const int grupo = Param(kParamGrupoProcGRRF).EhNulo() ? 0 : static_cast<int>(Param(kParamGrupoProcGRRF).AsInteger());
  sql += FilterInterval("R.CODIGOEMPRESA", ApararEspacos(EmpresasGrupoCalculo(con, grupo, Texto(kParamEmpresasGRRF))));
  sql += FilterInterval("R.CODIGOFUNCCONTR", Texto(kParamFuncsGRRF));
  sql += FilterInterval("S.CODIGOSIND", Texto(kParamSindsGRRF));
  sql += FilterInterval("C.CODIGOTIPOCONTR", Texto(kParamTiposContrsGRRF));
  sql += FilterInterval("L.CODIGOESTAB", Texto(kParamEstabsGRRF));
  sql += FilterInterval("L.CLASSIFORGAN", Texto(kParamOrgansGRRF), true, kInclusaoTexto);
  sql += kOrdemRescisoes;

  const payroll::TnRuvUtilFGTSDigital fgtsDigital;
  std::vector<TnRescisaoGRRF> rescisoes;
  {
    // Inner joins already narrow the result: the cause must have EMITEGRFC '1', and the contract
    // needs a location and a union in force at the final date. Rows are copied into the vector, so
    // the cursor goes out of scope before the later statements are opened.
    auto cur = con.Abrir(sql, valores);
    for (cur->First(); !cur->Eof(); cur->Next()) {
      TnRescisaoGRRF t;
      const TnClientDataSet& c = *cur;
      t.empresa = Int(c, "CODIGOEMPRESA");
      t.contrato = Int(c, "CODIGOFUNCCONTR");
      t.estab = Int(c, "CODIGOESTAB");
      t.sequencia = Int(c, "COMPLEMENTAR");
      t.tipoInscr = Int(c, "TIPOINSCR");
      t.inscricao = Str(c, "INSCRFEDERAL");
      t.matricula = Str(c, "MATRICULAESOCIAL");
      t.categoriaESocial = c.FieldByName("CATEGESOCIAL").Valor();
      t.codigoOutEmp = Int(c, "CODIGOOUTEMP");
      t.dataPgtoResc = Dt(c, "DATAPGTORESC");
      t.valorTotal = Dec(c, "VALORTOTAL");
      TnRegistro40GRRF& r = t.r40;
      r.tipoInscr = t.tipoInscr;
      r.inscricao = t.inscricao;
      r.pis = Str(c, "PISFUNC");
      r.dataAdm = Dt(c, "DATAADM");
      r.categoria = Str(c, "CATEGORIA");
      r.nome = Str(c, "NOMEFUNC");
      r.numeroCTPS = Str(c, "NUMEROCTPS");
      r.serieCTPS = Str(c, "SERIECTPS");
      r.sexo = Int(c, "SEXO");
      r.grauInstr = Int(c, "GRAUINSTR");
      r.dataNasc = Dt(c, "DATANASC");
      r.dataOpcaoFGTS = Dt(c, "DATAOPCAOFGTS");
      r.aviso.tipoAfastSefip = Str(c, "TIPOAFASTSEFIP");
      r.aviso.avisoPrevio = Int(c, "AVISOPREVIO");
      r.aviso.codigoSaque = Int(c, "CODIGOSAQUE");
      r.aviso.codigoCausa = Int(c, "CODIGOCAUSA");
      r.aviso.novoEmpregoAvPrevio = Int(c, "NOVOEMPREGOAVPREVIO");
      r.aviso.diasAvInden = Int(c, "DIASAVINDEN");
      r.aviso.dataAvPrevio = Dt(c, "DATAAVPREVIO");
      r.aviso.dataResc = Dt(c, "DATARESC");
      // Copied into the notice data because InicioAvisoGRRF receives just that structure and must
      // not start a notice before the admission.
      r.aviso.dataAdm = r.dataAdm;
      r.reposicaoVaga = Str(c, "REPOSICAOVAGA") == "1";
      r.dataHomolg = Dt(c, "DATAHOMOLG");
      r.valMesAnt = Dec(c, "VALMESANT");
      r.valMes = Dec(c, "VALMES");
      r.valInden = Dec(c, "VALINDEN");
      r.saldoResc = Dec(c, "SALDORESC");
      r.remMulta = Dec(c, "REMMULTA");
      r.cpf = Str(c, "CPFFUNC");
      r.fpasTermo = Int(c, "CODIGOFPAS");
      // Decided by the termination date even in a complementary run, where the selection goes by
      // payment date.
      t.fgtsDigital = fgtsDigital.RescisaoNoFGTSDigital(r.aviso.dataResc);
      rescisoes.push_back(std::move(t));
    }
  }

  std::string conteudo;
  // The run goes on after this warning: the loops find nothing, no debt is executed, no file is
  // written, and the closing message still appears.
  if (rescisoes.empty()) aviso.AddAviso(kMsgNenhumaGRRF);

  // The header (the responsible was checked before the run).
  if (!rescisoes.empty()) {
    auto resp = con.Abrir(kSQLContador, {{"C", respArq}}, 1);
    auto cont = con.Abrir(kSQLContador, {{"C", contato}}, 1);
    TnRegistro00GRRF r00;
    r00.tipoInscr = Int(*resp, "TIPOINSCR");
    r00.inscricao = Str(*resp, "INSCRFEDERAL");
    r00.nome = Str(*resp, "NOMECONT");
    // The contact may be missing without stopping the run; the field is then blank. The
    // responsible, in contrast, was required by ValidarDado.
    r00.contato = cont->IsEmpty() ? std::string() : Str(*cont, "NOMECONT");
    r00.local = LerLocal(*resp, "ENDERECOCONT", "NUMENDERCONT", "COMPLENDERCONT", "BAIRROENDERCONT", "CEPENDERCONT");
    r00.email = Str(*resp, "EMAIL");
    r00.dataRecol = dataRecol;
    // The header is added before the S-2299 check and the FGTS Digital split, so the text may end
    // up holding nothing else. arquivoTemRegistros prevents such a text from being delivered.
    conteudo += MontarRegistro00GRRF(r00) + "\r\n";
  }

  debito->SetControlValues("pDataInicial", dataInicial.ParaTextoBR());
  debito->SetControlValues("pDataFinal", dataFinal.ParaTextoBR());
  debito->SetDataVencimento(dataRecol);
  debito->SetGRRF(true);
  debito->SetComplementar(complementar);
  debito->SetTipoGeracao(1);
  debito->SetCarregarCalculos(false);

  // The S-2299 check: without a processed termination event the FGTS Digital
  // termination is listed, and, unless validated outside, generates no debt.
  const bool removerSemS2299 =
      Param(kParamValidacaoExternaGRRF).EhNulo() ||
      Param(kParamValidacaoExternaGRRF).AsInteger() == TnNaoSimEnum::EnumToValue(TnNaoSim::nsNao);
  {
    bool titulo = false;
    std::vector<TnRescisaoGRRF> mantidas;
    const std::string sql2299 = TnSQLeSocialS2299::PegarTransacao2299Processada();
    for (TnRescisaoGRRF& t : rescisoes) {
      // The transaction is looked up just for FGTS Digital terminations; the others pass straight
      // to the kept list.
      if (t.fgtsDigital &&
          con.Abrir(sql2299, {{"CODIGOEMPRESA", t.empresa}, {"CODIGOFUNCCONTR", t.contrato}}, 1)->IsEmpty()) {
        // The heading is added before the first contract listed and not repeated, so a run without
        // occurrences shows neither heading nor list.
        if (!titulo) aviso.AddAviso(kMsgSemS2299GRRF);
        titulo = true;
        aviso.AddAviso(kPrefixoFuncionarioGRRF + std::to_string(t.contrato), std::to_string(t.empresa));
        // Skipping here keeps the termination out of the debts and out of the later value check.
        // When the caller validates outside, it is listed and still kept.
        if (removerSemS2299) continue;
      }
      mantidas.push_back(std::move(t));
    }
    rescisoes = std::move(mantidas);
  }

  // Declared outside the loops so that the named statements opened for the first contract can be
  // refreshed with the next contract's parameters.
  std::unique_ptr<TnClientDataSet> escala, cargo, pensao;
  // Runs the debts gathered so far under the company and establishment currently set in the debt
  // process, then empties the dataset so the same rows aren't processed twice. With no rows it
  // does nothing, which covers the first group.
  auto executarDebitos = [&] {
    if (debito->cdsDebitoFGTS().IsEmpty()) return;
    debito->Executar();
    debito->cdsDebitoFGTS().EmptyDataSet();
  };
  bool arquivoTemRegistros = false;
  std::size_t i = 0;
  while (i < rescisoes.size()) {
    // The establishment's group: its terminations in cursor order.
    std::size_t fim = i;
    // Advances to the first row of another company or establishment. For rows (1,1), (1,1), (1,2)
    // the first group ends at index 2.
    while (fim < rescisoes.size() && rescisoes[fim].empresa == rescisoes[i].empresa &&
           rescisoes[fim].estab == rescisoes[i].estab)
      ++fim;
    const TnRescisaoGRRF& primeira = rescisoes[i];
    auto estab = con.Abrir(kSQLEstab, {{"E", primeira.empresa}, {"ESTAB", primeira.estab}}, 1);
    TnRegistro10GRRF r10;
    r10.tipoInscr = primeira.tipoInscr;
    r10.inscricao = primeira.inscricao;
    // Without a municipality or payroll configuration the statement returns no row, and record 10
    // is left with the registration, size and FPAS.
    if (!estab->IsEmpty()) {
      r10.nome = Str(*estab, "NOMEESTAB");
      r10.local = LerLocal(*estab, "ENDERECOESTAB", "NUMENDERESTAB", "COMPLENDERESTAB", "BAIRROENDERESTAB",
                           "CEPENDERESTAB");
      r10.atividade = Str(*estab, "CODIGOATIVFEDERAL");
    }
    // The size and the FPAS code come from the group's first termination and hold for the whole
    // establishment record; the size is looked up at the end of that termination's month.
    r10.porte = PegarPorteEmp(con, primeira.empresa, primeira.r40.aviso.dataResc.FimDoMes());
    r10.fpas = primeira.r40.fpasTermo;
    // Record 10 waits for the first termination that belongs in the file, so an establishment with
    // FGTS Digital terminations alone leaves no record 10 behind.
    bool registro10Escrito = false;
    // Must come before the control values change: the rows waiting in the dataset belong to the
    // previous establishment.
    executarDebitos();
    debito->SetControlValues("pCodigoEmpresa", std::to_string(primeira.empresa));
    debito->SetControlValues("pCodigoEstab", std::to_string(primeira.estab));
    debito->SetControlValues("pCodigoImposto", std::to_string(kCodigoImpostoFGTS));
    debito->SetControlValues("pVariacaoImposto", std::to_string(kVariacaoImpostoFGTSRescisorio));

    for (; i < fim; ++i) {
      TnRescisaoGRRF& t = rescisoes[i];
      TnRegistro40GRRF& r = t.r40;
      const TnParametros contratoData{
          {"CODIGOEMPRESA", t.empresa}, {"CODIGOFUNCCONTR", t.contrato}, {"DATA", dataFinal}};
      if (t.codigoOutEmp != 0) {
        auto outra = con.Abrir(kSQLOutraEmpresa, {{"O", t.codigoOutEmp}}, 1);
        if (!outra->IsEmpty()) {
          r.tipoInscrOutEmp = Int(*outra, "TIPOINSCR");
          r.inscricaoOutEmp = Str(*outra, "INSCRFEDERAL");
        }
      }
      if (AbrirOuRefrescarSQLNomeado(escala, kSQLFuncEscala05, contratoData))
        r.cargaHorMensal = Dec(*escala, "CARGAHORMENSAL");
      if (AbrirOuRefrescarSQLNomeado(cargo, kSQLFuncCargo10, contratoData)) r.cbo = Str(*cargo, "CBO");
      // The alimonies.
      int tipo1 = 0, outros = 0;
      TnDecimal percentual;
      if (AbrirOuRefrescarSQLNomeado(pensao, kSQLPensaoJud03,
                                     {{"CODIGOEMPRESA", t.empresa}, {"CODIGOFUNCCONTR", t.contrato}}))
        for (pensao->First(); !pensao->Eof(); pensao->Next()) {
          (Int(*pensao, "TIPOPGTO") == 1 ? tipo1 : outros)++;
          // Keeps the value of the last row read. This matters just when there is a single row of
          // type 1; in mixed or multiple cases the percentage is reset below.
          percentual = Dec(*pensao, "PERCVALOR");
        }
      const bool soPercentual = tipo1 == 1 && outros == 0;
      // Several alimonies, or one not of type 1, can't be expressed as one percentage, so their
      // total amount is fetched instead. The sequence condition follows the selection: 1 for a
      // normal run, the listed sequences or those above 1 for a complementary one.
      if (tipo1 + outros > 0 && !soPercentual) {
        std::string sqlPensao = kSQLPensaoSobreFGTS;
        if (!complementar)
          sqlPensao += " AND CP.COMPLEMENTAR = 1";
        else if (sequencias.empty())
          sqlPensao += " AND CP.COMPLEMENTAR > 1";
        else
          sqlPensao += FilterInterval("CP.COMPLEMENTAR", sequencias);
        r.valorPensao = Soma(con, sqlPensao.c_str(), {{"E", t.empresa}, {"C", t.contrato}});
        percentual = TnDecimal();
      }
      r.percPensao = percentual;
      // One type 1 alimony of 30.00 gives 'P'. Two alimonies with a total of 500.00 give 'V', with
      // the percentage back at zero. No alimony, or one without a positive value, gives 'N'.
      r.indicadorPensao = soPercentual && percentual.Sinal() > 0 ? 'P' : r.valorPensao.Sinal() > 0 ? 'V' : 'N';
      // Matched by sequence and termination date. A value other than zero also makes record 40
      // write zeros in its balance field.
      r.valorDissidio = Soma(con, kSQLValorDissidio,
                             {{"E", t.empresa}, {"C", t.contrato}, {"S", t.sequencia}, {"D", r.aviso.dataResc}});

      TnClientDataSet& ds = debito->cdsDebitoFGTS();
      // The debt row is added before the FGTS Digital test below, so those terminations produce
      // debts although they are absent from the file.
      ds.Append();
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(t.empresa));
      ds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(t.contrato));
      ds.FieldByName("TIPOFGTS").DefinirValor(
          TnValor(complementar ? payroll::kTipoFGTSRescisaoComplementar : payroll::kTipoFGTSRescisaoNormal));
      // A complementary debt is dated by its payment and keeps its own sequence; a normal one is
      // dated by the termination and uses sequence 1.
      ds.FieldByName("DATALCTOCTR").DefinirValor(TnValor(complementar ? t.dataPgtoResc : r.aviso.dataResc));
      ds.FieldByName("SEQ").DefinirValor(TnValor(complementar ? t.sequencia : 1));
      ds.FieldByName("CODIGOESTAB").DefinirValor(TnValor(t.estab));
      ds.FieldByName("CODIGOPERCALCULO").DefinirValor(TnValor(0));
      ds.FieldByName("BASEFGTS").DefinirValor(TnValor(TnDecimal()));
      // Comes from the stored termination amounts: 100 and 200 for the two months, 50 indemnified
      // and 400 of penalty give 750.
      ds.FieldByName("VALORDEVIDO").DefinirValor(TnValor(t.valorTotal));
      ds.FieldByName("VALORINDEVIDO").DefinirValor(TnValor(TnDecimal()));
      ds.FieldByName("CODIGOFPAS").DefinirValor(TnValor(0));
      ds.Post();

      if (t.fgtsDigital) continue;
      // The establishment's record 10 comes before its first record 40.
      if (!registro10Escrito) conteudo += MontarRegistro10GRRF(r10) + "\r\n";
      registro10Escrito = true;
      conteudo += MontarRegistro40GRRF(r) + "\r\n";
      arquivoTemRegistros = true;
    }
  }

  bool falhou = false;
  try {
    // The loop runs the debts when the next group begins, so the last establishment's rows are
    // still waiting here.
    executarDebitos();
  } catch (const std::exception& e) {
    aviso.AddErro(e.what());
    falhou = true;
    // The exception skipped the clearing inside executarDebitos, so the rows are removed here.
    debito->cdsDebitoFGTS().EmptyDataSet();
  }

  // The FGTS Digital value check.
  {
    bool titulo = false;
    for (const TnRescisaoGRRF& t : rescisoes) {
      if (!t.fgtsDigital) continue;
      const TnParametros chave{{"E", t.empresa}, {"C", t.contrato}, {"D", t.r40.aviso.dataResc}};
      // Stands after the last debt run because it reads the FGTS debts recorded for the
      // termination date. Debts of 800.00 less 150.00 already deposited give 650.00, which must
      // equal the S-5003 return for the contract to go unlisted.
      const TnDecimal apurado = Soma(con, kSQLDebitoFGTSDigital, chave) -
                                Soma(con, kSQLFGTSDepositado, {{"E", t.empresa}, {"C", t.contrato}});
      const TnDecimal retorno =
          Soma(con, kSQLFGTSRetorno, {{"E", t.empresa}, {"M", t.matricula}, {"CAT", t.categoriaESocial}});
      // Both sides are rounded to cents before comparing, so a difference of 0.01 is enough to
      // list the contract.
      if (apurado.Arredondar(2) == retorno.Arredondar(2)) continue;
      if (!titulo) aviso.AddAviso(kMsgDiferencaFGTSDigitalGRRF);
      titulo = true;
      aviso.AddAviso(kPrefixoFuncionarioGRRF + std::to_string(t.contrato), std::to_string(t.empresa));
    }
  }

  // Requires at least one record 40; a header alone is discarded.
  if (arquivoTemRegistros) {
    conteudo += MontarRegistro90GRRF();
    if (EmWeb()) {
      // The text is built in UTF-8 and converted here, so that each accented letter takes one byte
      // and the positions counted in characters hold in the downloaded file.
      OferecerArquivo(kNomeArquivoGRRF, Utf8ParaLatin1(conteudo), "text/plain; charset=ISO-8859-1");
      arquivoGerado_ = kNomeArquivoGRRF;
    } else {
      std::string pasta = PastaDestino();
      // The same replacement ValidarDado made when it created the folder. The path is then made
      // absolute, so the closing message shows where the file really is.
      if (pasta == kPastaPadraoGRRF) pasta = (std::filesystem::path("temp") / "grrf").string();
      const std::filesystem::path caminho = std::filesystem::absolute(std::filesystem::path(pasta) / kNomeArquivoGRRF);
      TnFileStreamNotUnicode arquivo(caminho.string());
      arquivo.Escrever(conteudo);
      arquivo.Fechar();
      arquivoGerado_ = caminho.string();
    }
  }
  // After a failed debt run the file may already exist and arquivoGerado_ may be set, but neither
  // the file name nor the completion message is shown; the error was added above.
  if (falhou) return;
  if (!arquivoGerado_.empty()) aviso.AddMensagemFinal(arquivoGerado_);
  aviso.AddMensagemFinal(kMsgOperacaoConcluidaGRRF);
}

}  // namespace corvane

namespace nruvDPGerarGRRF_U {
namespace {
// Stores raw pointers into the two statement strings. They are defined earlier in this same source
// file, so they are already built when this object is initialised, and as constants they are
// neither changed nor moved.
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncEscala05, corvane::kTextoFuncEscala05.c_str()},
                                             {corvane::kSQLFuncCargo10, corvane::kTextoFuncCargo10.c_str()},
                                             {corvane::kSQLPensaoJud03, corvane::kTextoPensaoJud03}}},
                                   fw::Classe<corvane::TnruvDPGerarGRRF>(corvane::kFatosGerarGRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPGerarGRRF_U
