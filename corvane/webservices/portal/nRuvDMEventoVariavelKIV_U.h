#pragma once
// The variable entries that come from the companion portal (EVENTOVARIAVEL),
// per company and calculation period. The pay item is chosen among those the
// portal offers (TnRuvDCEventoKIVWeb); the person (or the import) types one
// text, "Referência/Valor", which the save stores as the reference or as the
// value as the pay item takes it (DecidirCamposEntrada: procedures 0, 3, 16,
// 20, 23, 24, 93, 97, 98, items entered by hours, and day items of
// procedures 1, 4 and 36 take a reference; any other a value):
//   - a reference as the item's mask keeps it (an hour item's "8,30" or
//     "8.30" is 8:30), the value 0;
//   - a value with the comma as decimal separator ("1.234,56" and
//     "1.234.56" are 1234,56, "12.5" is 12,50), rounded to two decimals,
//     the reference 0.
// A new entry of a contract, period and pay item that already has one asks
// "Lançamento igual a um lançamento já gravado! Confirmar a inclusão deste
// lançamento" ("Incluir Novo Lançamento" keeps it, "Ignorar Lançamento"
// ends the save with "Inserção Cancelada."); the rows an import feeds are
// kept. An item inactive for the company is refused.
//
// The period lookup lists the periods from the first day of the previous
// month on; the beneficiary is open only for the items that take one. After
// an import the repeated entries are resolved as the company's
// configuration says (nResolucaoDuplicadosKiv_U.h).
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
class TnRuvUtilEventoCodBenef;
}  // namespace payroll

namespace corvane {

inline constexpr const char* kPerguntaLancamentoIgualKiv =
    "Lançamento igual a um lançamento já gravado! Confirmar a inclusão deste lançamento";
inline constexpr const char* kBotaoIncluirNovoLancamento = "Incluir Novo Lançamento";
inline constexpr const char* kBotaoIgnorarLancamento = "Ignorar Lançamento";
inline constexpr const char* kMsgInsercaoCancelada = "Inserção Cancelada.";
// The origin the portal's entries carry (the variable entries' "Ombra").
inline constexpr int kOrigemDadoKiv = 7;

// The period lookup's filter with the competences from the first day of the
// month before `hoje` on.
std::string FiltroPeriodosKiv(const std::string& filtro, fw::TnData hoje);

class TnRuvDMEventoVariavelKIV : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;CodigoPerCalculo"; }
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterApplyUpdates() override;

 private:
  void DistribuirReferValor();
  void ConfirmarLancamentoIgual();
  bool ExisteLancamentoIgual() const;

  std::shared_ptr<payroll::TnRuvUtilEventoCodBenef> FUtilCodBenef;
};

}  // namespace corvane

namespace nRuvDMEventoVariavelKIV_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoVariavelKIV_U
