#pragma once
// The printed layout of the worker-loan consultation: an HTML document of the
// report frame (platform/report/nDocumentoHTML_U.h) with one page per worker,
// in the order the consultation chose (ORDENAR: 0 by contract, 1 by name, 2
// as listed): the worker's header (company, branch, municipality, competence,
// issue date), the worker's instalments with their situation and amount to
// discount, and the recommended actions. It reads the consultation's three
// result datasets by field name and writes nothing else.
#include <string>

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

inline constexpr const char* kTituloConsultaEmprstTrab = "Consulta Empréstimo Trabalhador";
inline constexpr const char* kArquivoConsultaEmprstTrab = "consulta_emprestimo_trabalhador.html";

std::string EscreverLayoutConsultaEmprstTrab(fw::TnClientDataSet& principal, fw::TnClientDataSet& parcelas,
                                             fw::TnClientDataSet& acoes);

}  // namespace corvane
