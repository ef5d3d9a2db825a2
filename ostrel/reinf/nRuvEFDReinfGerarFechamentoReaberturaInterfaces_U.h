#pragma once
// What the closing and reopening of the EFD-Reinf periodic events share: the
// run's parameters (TnConfiguracao, filled from the panel before each run),
// the generator of one event (R-2098, R-2099, R-4099), which records it for
// every company of the companies dataset, and the factory that gives the
// generator of each series for an operation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// Operacao.
inline constexpr std::uint8_t kOperacaoReaberturaReinf = 1;
inline constexpr std::uint8_t kOperacaoFechamentoReinf = 2;
// Serie.
inline constexpr std::uint8_t kSerie2000Reinf = 1;
inline constexpr std::uint8_t kSerie4000Reinf = 2;
inline constexpr std::uint8_t kSeriesAmbasReinf = 3;

struct TnConfiguracao {
  std::string CodigoEmpresa;              // the company selection, or the group's companies
  int CodigoGrupoProcessamento = 0;       // 0: none
  std::optional<fw::TnData> Competencia;  // the competence's month; none: not given
  std::uint8_t Operacao = 0;
  std::uint8_t Serie = kSerie2000Reinf;
  std::string EnviadosOutraAplicacao;     // "R-2010;R-2020": series-2000 events sent elsewhere
  int GerarTransacao = 2;                 // the send kind: 1 scheduled, 2 on demand
  fw::TnClientDataSet* CdsEmpresas = nullptr;  // CODIGOEMPRESA per row; the process owns it
};

class IEFDReinfGerarFechamentoReabertura {
 public:
  virtual ~IEFDReinfGerarFechamentoReabertura() = default;
  // Takes a copy of the parameters; answers the generator itself.
  virtual IEFDReinfGerarFechamentoReabertura& Config(const TnConfiguracao& configuracao) = 0;
  // Records the event for every company of CdsEmpresas, telling each one.
  virtual void ProcessarEvento() = 0;
};
using TnGeradorFechamentoReabertura = std::shared_ptr<IEFDReinfGerarFechamentoReabertura>;

class IEFDReinfGerarFechamentoReaberturaFactory {
 public:
  virtual ~IEFDReinfGerarFechamentoReaberturaFactory() = default;
  // R-2098 for a reopening (1), R-2099 for a closing (2), none otherwise.
  virtual TnGeradorFechamentoReabertura GerarFechamentoReaberturaSerieR2000(int operacao) = 0;
  virtual TnGeradorFechamentoReabertura GerarFechamentoReaberturaSerieR4000() = 0;
};

}  // namespace ostrel
