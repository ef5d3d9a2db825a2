#pragma once
// The rows the write of imported admissions points to when the imported data
// name nothing of the payroll's own: the state and municipality "IM"
// (IMPORTAÇÃO), the company's other company of type 17 and the schedule 0.
// Each is written only when missing, committed at once on a connection of
// its own (whatever the caller has open), so it stays when the write fails.
#include <cstdint>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kSiglaEstadoImportacao = "IM";
inline constexpr int kCodigoMunicipioImportacao = 1;
inline constexpr int kCodigoEscalaImportacao = 0;
inline constexpr int kTipoOutraEmpresaImportacao = 17;

// The four rows ensured; the company's other company of type 17 (the first
// one there, or the one written now under the company's next free code).
std::int32_t GarantirLinhasPadraoImpXML(fw::TnDMConexao& conexao, int codigoEmpresa);

}  // namespace corvane
