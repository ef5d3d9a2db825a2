#include "nExportacaoVex_U.h"

#include <mutex>
#include <utility>

namespace payroll {

using namespace fw;

namespace {

class TnExportacaoVexNula final : public IExportacaoVex {
 public:
  IExportacaoVex& SetDataSet(TnClientDataSet&) override { return *this; }
  IExportacaoVex& SetOperacao(int) override { return *this; }
  IExportacaoVex& DepoisConfigurar(TnDM&) override { return *this; }
  IExportacaoVex& AfterScroll() override { return *this; }
  IExportacaoVex& AfterApplyUpdates() override { return *this; }
};

std::mutex& Trava() {
  static std::mutex trava;
  return trava;
}

TnFabricaExportacaoVex& Fabrica() {
  static TnFabricaExportacaoVex fabrica;
  return fabrica;
}

}  // namespace

std::shared_ptr<IExportacaoVex> TnRuvExportacaoVex::New() {
  TnFabricaExportacaoVex fabrica;
  {
    const std::lock_guard<std::mutex> guarda(Trava());
    fabrica = Fabrica();
  }
  if (fabrica)
    if (auto exportador = fabrica()) return exportador;
  return std::make_shared<TnExportacaoVexNula>();
}

void TnRuvExportacaoVex::Registrar(TnFabricaExportacaoVex fabrica) {
  const std::lock_guard<std::mutex> guarda(Trava());
  Fabrica() = std::move(fabrica);
}

}  // namespace payroll
