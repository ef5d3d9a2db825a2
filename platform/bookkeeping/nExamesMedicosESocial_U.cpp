#include "nExamesMedicosESocial_U.h"

namespace bookkeeping {

bool EhExameToxicologico(int tipo) { return tipo == 6 || tipo == 7 || tipo == 10 || tipo == 11; }

bool EhExameToxicologicoOuNaoASO(int tipo) { return EhExameToxicologico(tipo) || tipo == 9; }

std::string EventoDoExameMedico(int tipo) {
  if (EhExameToxicologico(tipo)) return kEventoExameToxicologico;
  return TipoExameOcupacional(tipo) ? kEventoMonitoramentoSaude : "";
}

std::optional<int> TipoExameOcupacional(int tipo) {
  switch (tipo) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 8: return 4;
    case 5: return 9;
  }
  return std::nullopt;
}

bool CodigoExameToxicologicoValido(std::string_view codigo) {
  if (codigo.size() < 11) return false;
  for (std::size_t i = 0; i < 11; ++i) {
    const bool digito = codigo[i] >= '0' && codigo[i] <= '9';
    if (digito != (i >= 2)) return false;
  }
  return true;
}

bool ObservacaoProcedimentoObrigatoria(int p) {
  return p == 583 || p == 998 || p == 999 || p == 1128 || p == 1230 || (p >= 1992 && p <= 1999) || p == 9999;
}

std::optional<fw::TnData> PegarDataNotaTecnica(TneSocialVersaoLeiaute versao, int extraVersao) {
  if (extraVersao != kNotaTecnicaExameToxicologico) return std::nullopt;
  if (EnumToValue(versao) < EnumToValue(TneSocialVersaoLeiaute::nvlS01_02_00)) return std::nullopt;
  return fw::TnData::DeAnoMesDia(2024, 8, 1);
}

}  // namespace bookkeeping
