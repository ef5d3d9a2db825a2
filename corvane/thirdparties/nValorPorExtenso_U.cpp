/*
 * Turns a decimal amount into Portuguese words by first reducing it to a whole number of centavos,
 * then splitting that into reais and centavos. The reais are cut into groups of three digits, each
 * worded with its scale and joined from the highest down. The centavos reuse the wording of a
 * single group.
 */
#include "nValorPorExtenso_U.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace corvane {

namespace {

// Indexed by the number itself, up to 19, because those names are not composed. The blank at 0
// only keeps the positions aligned.
constexpr const char* kUnidadesExtenso[] = {"",         "um",        "dois",      "três",     "quatro",
                                            "cinco",    "seis",      "sete",      "oito",     "nove",
                                            "dez",      "onze",      "doze",      "treze",    "quatorze",
                                            "quinze",   "dezesseis", "dezessete", "dezoito",  "dezenove"};
// Indexed by the tens digit; 0 and 1 are blank because remainders below 20 take their name from
// kUnidadesExtenso.
constexpr const char* kDezenasExtenso[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                           "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// Indexed by the hundreds digit. Its "cento" serves 101 to 199, while exactly 100 is "cem" and is
// answered before the table is read.
constexpr const char* kCentenasExtenso[] = {"",         "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                            "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// An empty singular marks the units group, which GrupoPorExtenso writes without a scale name.
struct TnEscalaExtenso {
  const char* singular;
  const char* plural;
};
// Thousands, millions and billions, from the lowest.
constexpr TnEscalaExtenso kEscalasExtenso[] = {{"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}};

// 1 to 999.
std::string CentenaPorExtenso(int n) {
  if (n == 100) return "cem";
  std::vector<std::string> partes;
  if (n >= 100) partes.emplace_back(kCentenasExtenso[n / 100]);
  const int resto = n % 100;
  if (resto >= 20) {
    partes.emplace_back(kDezenasExtenso[resto / 10]);
    if (resto % 10) partes.emplace_back(kUnidadesExtenso[resto % 10]);
  } else if (resto > 0) {
    partes.emplace_back(kUnidadesExtenso[resto]);
  }
  std::string texto;
  for (const std::string& p : partes) texto += (texto.empty() ? "" : " e ") + p;
  return texto;
}

// The group of a scale: "mil" alone for one thousand, else the hundreds and
// the scale's name.
std::string GrupoPorExtenso(int n, const TnEscalaExtenso& escala) {
  if (escala.singular[0] == '\0') return CentenaPorExtenso(n);
  if (n == 1 && std::string(escala.singular) == "mil") return "mil";
  return CentenaPorExtenso(n) + " " + (n == 1 ? escala.singular : escala.plural);
}

// The whole part: the groups from the highest, the last joined with "e"
// when it is below one hundred or a round hundred, the others with commas.
std::string InteiroPorExtenso(std::int64_t n) {
  std::vector<int> grupos;
  // Lowest group first, so the index is also the scale's: 1234 gives {234, 1}. Zero gives no
  // groups and an empty text.
  for (std::int64_t resto = n; resto > 0; resto /= 1000) grupos.push_back(static_cast<int>(resto % 1000));
  std::string texto;
  for (std::size_t i = grupos.size(); i-- > 0;) {
    const int g = grupos[i];
    if (g == 0) continue;
    if (!texto.empty()) {
      bool ultimo = true;
      for (std::size_t j = 0; j < i; ++j) ultimo = ultimo && grupos[j] == 0;
      // A group is the last when all lower ones are zero. For 2500, 500 is a round hundred and
      // takes "e"; for 1250000, the 250 is last too but takes a comma.
      texto += ultimo && (g < 100 || g % 100 == 0) ? " e " : ", ";
    }
    texto += GrupoPorExtenso(g, kEscalasExtenso[i]);
  }
  return texto;
}

}  // namespace

std::string ValorPorExtenso(const fw::TnDecimal& valor) {
  if (valor.Sinal() < 0) throw std::invalid_argument("Valor negativo não pode ser escrito por extenso");
  // Rounding comes before the split, so a carry reaches the reais: 0,999 becomes 100 centavos,
  // hence one real and none left over.
  const std::int64_t centavosTotal =
      (valor.Arredondar(2) * fw::TnDecimal(100)).Arredondar(0).ParaInt64();
  const std::int64_t reais = centavosTotal / 100;
  const int centavos = static_cast<int>(centavosTotal % 100);
  // Keeps the number to four groups, the size of kEscalasExtenso; a larger one would index past
  // its end.
  if (reais > 999'999'999'999LL) throw std::invalid_argument("Valor grande demais para ser escrito por extenso");
  if (reais == 0 && centavos == 0) return "zero real";
  std::string texto;
  if (reais > 0) {
    texto = InteiroPorExtenso(reais);
    // Whole millions and billions take "de": "um milhão de reais".
    if (reais >= 1'000'000 && reais % 1'000'000 == 0) texto += " de";
    texto += reais == 1 ? " real" : " reais";
  }
  if (centavos > 0) {
    // Amounts below one real have no text yet, so they start directly with the centavos.
    if (!texto.empty()) texto += " e ";
    texto += CentenaPorExtenso(centavos) + (centavos == 1 ? " centavo" : " centavos");
  }
  return texto;
}

}  // namespace corvane
