#pragma once
// The staff-platform exporter a registry module drives: the module creates
// one (TnRuvExportacaoVex::New), hands it its dataset, tells it the pending
// operation (0 insert after an insert, 1 edit after an edit, 2 delete before
// a delete) and calls its steps at configuration, on scrolling and after
// applying. The exporter itself belongs to the staff-platform integration;
// until one is registered New gives an exporter that does nothing, so that
// nothing is sent anywhere.
#include <functional>
#include <memory>

namespace fw {
class TnClientDataSet;
class TnDM;
}  // namespace fw

namespace payroll {

inline constexpr int kOperacaoVexInclusao = 0;
inline constexpr int kOperacaoVexAlteracao = 1;
inline constexpr int kOperacaoVexExclusao = 2;

class IExportacaoVex {
 public:
  virtual ~IExportacaoVex() = default;
  virtual IExportacaoVex& SetDataSet(fw::TnClientDataSet& dataSet) = 0;
  virtual IExportacaoVex& SetOperacao(int operacao) = 0;
  virtual IExportacaoVex& DepoisConfigurar(fw::TnDM& modulo) = 0;
  virtual IExportacaoVex& AfterScroll() = 0;
  virtual IExportacaoVex& AfterApplyUpdates() = 0;
};

using TnFabricaExportacaoVex = std::function<std::shared_ptr<IExportacaoVex>()>;

class TnRuvExportacaoVex {
 public:
  TnRuvExportacaoVex() = delete;
  // A new exporter of the registered integration; one that does nothing
  // when none is registered.
  static std::shared_ptr<IExportacaoVex> New();
  // Installs the integration's factory (an empty one removes it).
  static void Registrar(TnFabricaExportacaoVex fabrica);
};

}  // namespace payroll
