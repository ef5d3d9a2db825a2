#pragma once
// The choices of the IRRF conference screen as the processor and the values
// container read them: the company, the competence (its month and year), the
// assessment indication, the contracts typed (an interval text, empty: all),
// the listing and query kinds, whether the eSocial returns are reprocessed
// first, and the calling process's message tree. It holds values only.
#include <cstdint>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnControleMensagem;
}  // namespace fw

namespace ostrel {

// Listar.
inline constexpr int kListarIRRFTodos = 1;
inline constexpr int kListarIRRFComDesconto = 2;
inline constexpr int kListarIRRFDivergencia = 3;
// Consulta.
inline constexpr int kConsultaIRRFAnalitica = 1;
inline constexpr int kConsultaIRRFSintetica = 2;
inline constexpr int kConsultaIRRFSimplificada = 3;

class TnRuvConsultaIRRFTrabParams {
 public:
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  const fw::TnData& Compet() const { return FCompet; }
  void SetCompet(const fw::TnData& v) { FCompet = v; }
  int Indicativo() const { return FIndicativo; }
  void SetIndicativo(int v) { FIndicativo = v; }
  const std::string& CodigosPessoa() const { return FCodigosPessoa; }
  void SetCodigosPessoa(std::string v) { FCodigosPessoa = std::move(v); }
  int Listar() const { return FListar; }
  void SetListar(int v) { FListar = v; }
  int Consulta() const { return FConsulta; }
  void SetConsulta(int v) { FConsulta = v; }
  std::uint8_t Reprocessar() const { return FReprocessar; }
  // The low byte of the integer, as a byte field keeps it.
  void SetReprocessar(int v) { FReprocessar = static_cast<std::uint8_t>(v & 0xFF); }
  fw::TnControleMensagem* MsgTreeLista() const { return FMsgTreeLista; }
  void SetMsgTreeLista(fw::TnControleMensagem* v) { FMsgTreeLista = v; }

 private:
  int FCodigoEmpresa = 0;
  fw::TnData FCompet;
  int FIndicativo = 1;
  std::string FCodigosPessoa;
  int FListar = kListarIRRFTodos;
  int FConsulta = kConsultaIRRFAnalitica;
  std::uint8_t FReprocessar = 0;
  fw::TnControleMensagem* FMsgTreeLista = nullptr;  // the caller's; not owned
};

}  // namespace ostrel
