#pragma once
// What the eSocial layer knows of a worker's medical examination: the
// examination types of EXAMEMEDICO.TIPOEXAMEMED as an enumeration, the
// toxicological group and the event each type records (S-2220 for an
// occupational health certificate, S-2221 for a toxicological examination,
// none for an examination that is no certificate), the certificate's
// tpExameOcup, the diagnostic procedures of eSocial table 27 the system
// names, and the date from which a layout's rules for toxicological
// examinations apply.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nESocialCfg_U.h"
#include "platform/framework/modules/nEnumTipo_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// TIPOEXAMEMED, in the order of its values 1 to 11.
FW_ENUMERACAO(TnExameMedico, emAdmissional, emPeriodico, emRetornoTrabalho, emMudancaFuncaoRisco, emDemissional,
              emToxicologicoADM, emToxicologicoDEM, emMonitoracaoPontual, emOutrosNaoASO, emToxicologicoPeriodico,
              emToxicologicoRandomico)
class TnExameMedicoEnum : public fw::TnEnumTipo<TnExameMedico, TnExameMedicoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }
  static std::vector<std::string> ListaNomes() {
    return {"Admissional",      "Periódico",           "Retorno ao Trabalho", "Mudança Função/Risco",
            "Demissional",      "Toxicológico ADM",    "Toxicológico DEM",    "Monitoração Pontual",
            "Outros/Não é ASO", "Toxicológico Periódico", "Toxicológico Randômico"};
  }
  // The stored TIPOEXAMEMED of a member.
  static int IntExameMedico(TnExameMedico membro) { return EnumToValue(membro); }
};
FW_CLASSE_ENUM(TnExameMedico, TnExameMedicoEnum)

// The toxicological types (6, 7, 10 and 11).
bool EhExameToxicologico(int tipoExameMed);
// The toxicological types and 9, the examination that is no certificate.
bool EhExameToxicologicoOuNaoASO(int tipoExameMed);

inline constexpr const char* kEventoMonitoramentoSaude = "S-2220";
inline constexpr const char* kEventoExameToxicologico = "S-2221";
// The event a saved examination of the type records: S-2221 for the
// toxicological types, S-2220 for the certificates; empty for type 9 and a
// type outside 1 to 11.
std::string EventoDoExameMedico(int tipoExameMed);
// tpExameOcup of S-2220 for a certificate type: 1->0, 2->1, 3->2, 4->3, 8->4,
// 5->9; none for the other types.
std::optional<int> TipoExameOcupacional(int tipoExameMed);

// The toxicological examination's code as the screen takes it: no digit in
// its first two characters and nine digits in the nine that follow; what
// comes after the eleventh is not examined.
bool CodigoExameToxicologicoValido(std::string_view codigo);

// The diagnostic procedures of eSocial table 27 the system names by code:
// the tonal audiometry (0281, whose examination order ordExame is required)
// and the clinical evaluation (0295, every certificate's default procedure).
FW_ENUMERACAO(TnProcedimentosDiagnosticos, pdAudiometriaTonal, pdAvaliacaoClinica)
class TnProcedimentosDiagnosticosEnum
    : public fw::TnEnumTipo<TnProcedimentosDiagnosticos, TnProcedimentosDiagnosticosEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {281, 295}; }
  static std::vector<std::string> ListaNomes() {
    return {"Audiometria tonal ocupacional", "Avaliação clínica"};
  }
};
FW_CLASSE_ENUM(TnProcedimentosDiagnosticos, TnProcedimentosDiagnosticosEnum)

// Procedures whose observation (obsProc) the S-2220 schema's rules require.
bool ObservacaoProcedimentoObrigatoria(int procedimento);

// The extra versions of a layout whose start PegarDataNotaTecnica gives.
inline constexpr int kNotaTecnicaExameToxicologico = 1;
// The date from which a technical note amends the layout: for
// kNotaTecnicaExameToxicologico, 01/08/2024, when Nota Técnica S-1.2 nº
// 03/2024 brought the toxicological examination (S-2221) into production,
// for the layouts S-1.2 and later; none for an earlier layout or another
// extra version.
std::optional<fw::TnData> PegarDataNotaTecnica(TneSocialVersaoLeiaute versao, int extraVersao);

}  // namespace bookkeeping
