#pragma once
// The bar code of the banks' collection documents (arrecadação): 44 digits,
//   1      "8" (collection)
//   2      the segment ("5": government bodies)
//   3      the value identifier: 6 or 7 (check digits by module 10), 8 or 9
//          (module 11); 6 and 8 carry the value itself in reais
//   4      the general check digit, over the other 43 digits
//   5-15   the value in cents
//   16-19  the body's code
//   20-44  the free field, the body's own
// drawn as Interleaved 2 of 5, with its typeable line: four blocks of eleven
// digits, each followed by its check digit by the module the third position
// names (48 digits).
//
// The GPS lays out its body code and free field as
//   16-19  "0270" (the INSS)
//   20-23  the payment code
//   24-37  the identifier (CNPJ, CEI/CNO, CAEPF or NIT), zeros on the left
//   38-43  the competence, AAAAMM (AAAA13 for the 13th salary)
//   44     the kind of identifier (1 CNPJ, 2 CEI/CNO, 3 NIT, 4 CAEPF)
// with the value identifier 8 (value in reais, module 11).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Module 10 of a string of digits: weights 2, 1, 2, ... from the right, the
// digits of each product summed; 10 minus the remainder by 10, 0 for 10.
int Modulo10Arrecadacao(std::string_view digitos);
// Module 11: weights 2 to 9 from the right, restarting at 2; 11 minus the
// remainder by 11, 0 when the remainder is 0 or 1 (10 and 11 are no digits).
int Modulo11Arrecadacao(std::string_view digitos);
// The check digit by the module the value identifier names ('6'/'7' module
// 10, '8'/'9' module 11); std::invalid_argument for any other.
int DigitoArrecadacao(char identificadorValor, std::string_view digitos);

struct TnDadosCodigoBarrasArrecadacao {
  char segmento = '5';
  char identificadorValor = '8';
  std::int64_t valorCentavos = 0;  // up to 11 digits
  std::string codigoOrgao;         // 4 digits
  std::string campoLivre;          // 25 digits
};

// The 44 digits; std::invalid_argument naming the fault for a part out of
// its size or not of digits, or a negative value.
std::string MontarCodigoBarrasArrecadacao(const TnDadosCodigoBarrasArrecadacao& dados);
// The 48 digits of the typeable line of a 44-digit code.
std::string LinhaDigitavelArrecadacao(std::string_view codigo);
// The line as printed: each block of eleven digits, a hyphen, its check
// digit, the blocks apart by a space.
std::string FormatarLinhaDigitavel(std::string_view linha);

// The elements of the code drawn as Interleaved 2 of 5: bars and spaces
// alternating from the start pattern's first bar, each 1 (narrow) or 3
// (wide) modules; an even count of digits only.
std::vector<int> ElementosInterleaved2de5(std::string_view digitos);
// The code as an SVG picture of its bars (a narrow module of `modulo` units).
std::string SVGInterleaved2de5(std::string_view digitos, int modulo = 1, int altura = 50);

// The GPS.
inline constexpr const char* kOrgaoINSS = "0270";
// 1 CNPJ, 2 CEI/CNO, 3 NIT, 4 CAEPF.
enum class TnTipoIdentificadorGPS : int { CNPJ = 1, CEI = 2, NIT = 3, CAEPF = 4 };

struct TnDadosCodigoBarrasGPS {
  std::int64_t valorCentavos = 0;
  int codigoPagamento = 0;  // 4 digits
  std::string identificador;  // the digits are taken, up to 14
  TnTipoIdentificadorGPS tipoIdentificador = TnTipoIdentificadorGPS::CNPJ;
  int anoCompetencia = 0;
  int mesCompetencia = 0;  // 1 to 13
};

std::string CampoLivreGPS(const TnDadosCodigoBarrasGPS& dados);
std::string CodigoBarrasGPS(const TnDadosCodigoBarrasGPS& dados);

}  // namespace corvane
