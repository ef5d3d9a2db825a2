/*
 * Holds the rules of the IRRF comparison that can be worked out row by row: whose payment a row
 * is, with what sign it enters a sum, how a finished total is adjusted, and in which order the
 * compared values are numbered. Finding the person starts by parsing the identifier and queries
 * the database only when that yields neither a code nor the default. The sign and total functions
 * are pure and meant to be used in that order, sign per row and then total per sum. The group
 * table is built once and shared read-only.
 */
#include "nRuvDadoValorConsultaIRRFTrab_U.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {

namespace {

// Every part, empty ones included: "FP--1" has three.
std::vector<std::string_view> PartesDemonstrativoIRRF(std::string_view id) {
  // The parts are views into the caller's text and must not outlive it. A trailing dash yields a
  // last empty part, so "FP-" has two parts, not one.
  std::vector<std::string_view> partes;
  for (std::size_t inicio = 0;;) {
    const std::size_t fim = id.find('-', inicio);
    partes.push_back(id.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
    if (fim == std::string_view::npos) return partes;
    inicio = fim + 1;
  }
}

// Succeeds only if the whole trimmed text is one integer that fits an int: "12x" stops at the x
// and fails, as does a number too large. On failure valor is left untouched, so the caller's
// default of 0 survives.
bool InteiroDemonstrativoIRRF(std::string_view texto, int& valor) {
  const std::string_view t = fw::ApararEspacos(texto);
  if (t.empty()) return false;
  int lido = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), lido);
  if (erro != std::errc() || fim != t.data() + t.size()) return false;
  valor = lido;
  return true;
}

}  // namespace

// Also run by the constructor, so a cleared object equals a new one and can be refilled for the
// next value. A field added to the class has to be reset here too.
void TnDadoValor::LimparVariaveis() {
  FEscrituracao = 0;
  FOrdem = 0;
  FSubOrdem = 0;
  FValorTavirel = fw::TnDecimal();
  FValoreSocial = fw::TnDecimal();
  FGrupo.clear();
  FSubGrupo.clear();
  FDescrValor.clear();
}

TnCodigoDemonstrativo LerCodigoDemonstrativo(std::string_view idedmdev) {
  using Leitura = TnCodigoDemonstrativo::Leitura;
  TnCodigoDemonstrativo r;
  if (fw::ApararEspacos(idedmdev).empty() || idedmdev.find('-') == std::string_view::npos) return r;
  const std::vector<std::string_view> partes = PartesDemonstrativoIRRF(idedmdev);
  // Index 0 can stand for "no designated part" because the first part never names the code.
  // "1-77-3-4-5" has five parts and gives index 1, hence 77; "A-B-C" has three and gives 0.
  const std::size_t indice = partes.size() == 2 || partes.size() == 5 ? 1 : partes.size() == 7 ? 3 : 0;
  if (indice == 0) {
    r.leitura = Leitura::Padrao;
    return r;
  }
  // Stored before the conversion and untrimmed, because the caller needs the text for the
  // registration lookup when it turns out not to be a number.
  r.parte = std::string(partes[indice]);
  r.leitura = InteiroDemonstrativoIRRF(r.parte, r.codigo) ? Leitura::Codigo : Leitura::NaoNumerico;
  return r;
}

int ExtrairCodigoPessoaIRRF(std::string_view idedmdev, std::string_view cpf, int empresa, int padrao,
                            const TAddLogProcesso& log) {
  const TnCodigoDemonstrativo lido = LerCodigoDemonstrativo(idedmdev);
  switch (lido.leitura) {
    case TnCodigoDemonstrativo::Leitura::Codigo:
      return lido.codigo;
    case TnCodigoDemonstrativo::Leitura::Padrao:
      return padrao;
    case TnCodigoDemonstrativo::Leitura::NaoNumerico: {
      // The payroll's own identifiers carry the contract's eSocial
      // registration there ("FP202503-DEMO0001").
      const fw::TnValor porMatricula = fw::PegarValorCampo(
          "FUNCCONTRATO FC", "MAX(FC.CODIGOFUNCCONTR)",
          "FC.CODIGOEMPRESA = :CODIGOEMPRESA AND FC.MATRICULAESOCIAL = :MATRICULA",
          fw::TnParametros{{"CODIGOEMPRESA", fw::TnValor(empresa)}, {"MATRICULA", fw::TnValor(lido.parte)}});
      // MAX without GROUP BY returns one row even when nothing matches, holding null, so null is
      // the sign that no contract has this registration.
      if (!porMatricula.EhNulo()) return porMatricula.ComoInteger();
      // The log is optional: an empty std::function would throw if called.
      if (log) log(MensagemDemonstrativoNaoNumerico(idedmdev, padrao));
      return padrao;
    }
    case TnCodigoDemonstrativo::Leitura::SemCodigo:
      break;
  }
  // Both lookups below share these parameters. Only the stored CPF column is reduced to digits;
  // the argument is bound as given, so it has to arrive without punctuation.
  const fw::TnParametros valores{{"CPF", fw::TnValor(std::string(cpf))}, {"CODIGOEMPRESA", fw::TnValor(empresa)}};
  const fw::TnValor contrato = fw::PegarValorCampo(
      "FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA", "MAX(FC.CODIGOFUNCCONTR)",
      CPFSoDigitosIRRF("FP.CPFFUNC") + " = :CPF AND FC.CODIGOEMPRESA = :CODIGOEMPRESA AND FC.DATADEM IS NULL",
      valores);
  // An active contract wins over a third-party record of the same CPF, so the order of the two
  // queries decides the result for a person who is both.
  if (!contrato.EhNulo()) return contrato.ComoInteger();
  const fw::TnValor terceiro = fw::PegarValorCampo(
      "TERCEIRO T", "MAX(T.CODIGOTERC)",
      CPFSoDigitosIRRF("T.CPFTERC") +
          " = :CPF AND EXISTS (SELECT 1 FROM TERCEIROPGTO TP WHERE TP.CODIGOEMPRESA = :CODIGOEMPRESA"
          " AND TP.CODIGOTERC = T.CODIGOTERC)",
      valores);
  if (!terceiro.EhNulo()) return terceiro.ComoInteger();
  return padrao;
}

int SinalLinhaIRRF(TnTipoPessoa tipo, std::string_view coluna, std::string_view receita, int incidencia,
                   int tipoEvento, std::string_view estrutura) {
  if (tipo == TnTipoPessoa::tpBeneficiario) return 1;
  const bool previdencia = incidencia == 14 || incidencia == 34;
  // Both sides must agree for the row to count. Receita "056107" with incidence 14 compares false
  // with true and gives 0; "356201" with 14 compares true with true and goes on.
  if ((receita == "356201") != previdencia) return 0;
  // Past the filter, the subtractions below concern the system's amounts alone; rows of other
  // columns are added as they stand.
  if (coluna != "VALORTAVIREL") return 1;
  auto em = [](int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); };
  const bool provento = tipoEvento == 1 || tipoEvento == 2;
  if (tipo == TnTipoPessoa::tpFuncionario) {
    // The length test comes first so that the accesses to positions 6 and 7 stay within the text;
    // a shorter structure, even an empty one, is simply no advance.
    const bool antecipacao = estrutura.size() == 8 && estrutura.substr(0, 6) == "97.09." && estrutura[6] == '0' &&
                             estrutura[7] >= '1' && estrutura[7] <= '6';
    // Has to precede the next test, whose list also contains 9 and has the opposite sign. A type 3
    // row of incidence 9 gives 1 under "97.09.04" but -1 under "97.09.07".
    if (incidencia == 9 && antecipacao) return provento ? -1 : 1;
    if (em(incidencia, {9, 11, 12, 13})) return tipoEvento == 3 ? -1 : 1;
    if (em(incidencia, {31, 32, 33, 41, 42, 43})) return provento ? -1 : 1;
    return 1;
  }
  // Only third parties get here, as the other two kinds have already returned.
  if (incidencia == 11) return tipoEvento == 3 || tipoEvento == 6 ? -1 : 1;
  return 1;
}

fw::TnDecimal TotalIRRF(TnTipoPessoa tipo, std::string_view coluna, const fw::TnDecimal& total) {
  const bool valor = coluna == "VALORTAVIREL" || coluna == "VALORESOCIAL";
  // Meant for the finished sum, not for single rows: rows of 100 and -130 total -30 and become 0,
  // whereas cutting each row at 0 would leave 100.
  if (tipo == TnTipoPessoa::tpFuncionario && valor && total < fw::TnDecimal()) return fw::TnDecimal();
  return total;
}

const std::vector<TnGrupoIRRF>& GruposIRRF() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and the numbering runs once.
  static const std::vector<TnGrupoIRRF> grupos = [] {
    std::vector<TnGrupoIRRF> g{
        {"PegarRendimentosTrib", "Rendimentos Tributáveis", "", 0},
        {"PegarPrevidOfDeducoes", "Deduções", "Previdência Oficial", 0},
        {"PegarPrevidComplDeducoes", "Deduções", "Previdência Complementar", 0},
        {"PegarPrevidPrivDeducoes", "Deduções", "Previdência Privada", 0},
        {"PegarFAPIDeducoes", "Deduções", "FAPI", 0},
        {"PegarDependentesDeducoes", "Deduções", "Dependentes", 0},
        {"PegarPenAlimDeducoes", "Deduções", "Pensão Alimentícia", 0},
        {"PegarImpostoRetido", "Imposto Retido", "", 0},
        {"PegarDiariasRendIsen", "Rendimentos Isentos", "Diárias", 0},
        {"PegarAjudaCustoRendIsen", "Rendimentos Isentos", "Ajuda de Custo", 0},
        {"PegarIndenRescRendIsen", "Rendimentos Isentos", "Indenização e Rescisão de Contrato", 0},
        {"PegarAbonPecRendIsen", "Rendimentos Isentos", "Abono Pecuniário", 0},
        {"PegarLucrosDivid1996", "Rendimentos Isentos", "Lucros e dividendos pagos a partir de 1996", 0},
        {"PegarValorTitularMEEPP", "Rendimentos Isentos", "Valores pagos a titular ou sócio de ME ou EPP", 0},
        {"PegarOutrosRendIsen", "Rendimentos Isentos", "Outros", 0},
        {"PegarVerbaTransitRendIsen", "Rendimentos Isentos", "Verba Transitada pela Folha de Natureza Diversa", 0},
        {"PegarPlanoSaude", "Plano de Saúde", "", 0},
        {"PegarDecTercRendSuj", "Rendimentos Sujeitos à Tributação Exclusiva", "13º Salário", 0},
        {"PegarIRRetDecTercRendSuj", "Rendimentos Sujeitos à Tributação Exclusiva",
         "Imposto de Renda Retido sobre 13º Salário", 0},
        {"PegarOutrosRendSuj", "Rendimentos Sujeitos à Tributação Exclusiva", "Outros", 0},
        {"PegarRelacRendSujComDed", "Rendimentos Sujeitos à Tributação Exclusiva", "Deduções", 0},
    };
    // The counter: 8 for the withheld tax, then from 1 skipping 8.
    int contador = 0;
    for (TnGrupoIRRF& grupo : g) {
      // Wrapped in a string_view to compare the characters; comparing the two const char pointers
      // directly would compare addresses.
      if (std::string_view(grupo.rotina) == "PegarImpostoRetido") {
        grupo.ordem = kOrdemImpostoRetidoIRRF;
        continue;
      }
      // The seven entries before the withheld tax take 1 to 7. The next one raises the counter to
      // 8, which is taken, so it moves on to 9. Inserting an entry shifts the numbers after it.
      if (++contador == kOrdemImpostoRetidoIRRF) ++contador;
      grupo.ordem = contador;
    }
    return g;
  }();
  return grupos;
}

std::string LinhaLogGrupoIRRF(std::string_view rotina) {
  std::string linha = "A" + std::string(rotina);
  // The test keeps the unsigned subtraction from wrapping round for names longer than 25.
  // "PegarRendimentosTrib" has 20 characters and gets 5 spaces; a longer name is written whole and
  // pushes the bracket to the right.
  if (rotina.size() < 25) linha.append(25 - rotina.size(), ' ');
  return linha + ")";
}

std::string MensagemDemonstrativoNaoNumerico(std::string_view idedmdev, int padrao) {
  return "Demonstrativo " + std::string(idedmdev) + " sem código numérico: mantido o código " +
         std::to_string(padrao);
}

}  // namespace ostrel
