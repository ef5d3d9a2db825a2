#pragma once
// What the three screens of intermittent variable entries (by worker, by
// convocation, by pay item) answer as screens: the header value typed above
// the grid, the grid filtered by it, and the grid's entry and exit. Nothing
// outside these screens uses it.
#include <string>

namespace corvane {

class IEventoIntermitenteInterface {
 public:
  virtual ~IEventoIntermitenteInterface() = default;
  // The header input, declared once ("( &1 ) Funcionário", ...).
  virtual void CriarCabecalho() = 0;
  // The grid's filter: the active company and the header's number (0 empty).
  virtual void AplicarFiltroCabecalho() = 0;
  // A caller's "pCodigoFuncContr" (...) fills the header and locks it.
  virtual void FixarCabecalhoDosParametros() = 0;
  // The header's number; 0 when empty or no number.
  virtual int CodigoCabecalho() const = 0;
  // The header input's name (the caller's parameter) and the row's column it
  // stands for.
  virtual std::string NomeCabecalho() const = 0;
  virtual std::string CampoCabecalho() const = 0;
  virtual void FocarCabecalho() = 0;
  // The person enters the grid: an empty header is refused
  // (MensagemCabecalhoVazio, on the header).
  virtual void EntrarGrade() = 0;
  // The person leaves the grid: the row being typed is posted.
  virtual void SairGrade() = 0;
  virtual std::string MensagemCabecalhoVazio() const = 0;
  // The company the screen shows (gCodigoEmpresaAtiva).
  virtual int GetEmpresaAtiva() const = 0;
};

}  // namespace corvane
