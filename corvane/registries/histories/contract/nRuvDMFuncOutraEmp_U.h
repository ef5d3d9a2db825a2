#pragma once
// The service-taker history of a contract (FUNCOUTRAEMP): the client
// companies, construction works or apportionment departments the worker is
// allocated to, each with its period, an optional cost centre and a motive.
// Offered to companies that apportion labour costs (gUtilRateio); the
// workplace history shows it under each of its rows.
#include <memory>
#include <optional>
#include <string>

#include "nRuvDMCDSDataInicial_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

inline constexpr const char* kSelecaoTomadores = "CodigoEmpresa;DataFinal_MAIORIGUAL;DataDem_MAIORIGUAL";

inline constexpr const char* kMsgTemporarioMesmaInscricao =
    "Os funcionários com categoria do eSocial 106 - Trabalhador temporário devem ser alocados em CNPJ/CPF "
    "diferente da própria empresa. Revise.";
inline constexpr const char* kMsgOutraEmpresaInvalida = "Código da Outra Empresa/Tomador Serviço Inválido!";
inline constexpr const char* kMsgCentroCustoAnalitico =
    "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!";
inline constexpr const char* kMsgTipoTomadorInvalido = "Tipo da Outra Empresa Inválida para Tomador de Serviço!";
inline constexpr const char* kMsgTomadorAnteriorAoUltimo =
    "Data Inicial não pode ser menor que Data Inicial do último Lançamento deste Funcionário!";

// The statement that finds a temporary worker (eSocial category 106,
// admitted on or after the cut-off) whose workplace in force on the end date
// has the taker's own federal inscription; parameters CODIGOEMPRESA,
// CODIGOFUNCCONTR, DATACORTE, DATAFINAL and CODIGOOUTEMP.
inline constexpr const char* kSQLTemporarioMesmaInscricao = "FuncOutraEmpTemporario";
// The day from which category 106 workers are checked: 22/04/2024, a year
// earlier in restricted production.
fw::TnData DataCorteTemporario(bool producaoRestrita);
// Refuses on the field `campo` the allocation of such a temporary worker to
// the taker `outraEmpresa` for an allocation ending on `dataFinal` (the
// company's environment decides the cut-off). Nothing when a value is
// missing. The screens that allocate a contract to a taker share it.
void ChecarTemporarioMesmaInscricao(const fw::TnValor& empresa, const fw::TnValor& contrato, const fw::TnValor& dataFinal,
                                    const fw::TnValor& outraEmpresa, const char* campo);
// Under managerial apportionment an allocation's cost centre must be an
// analytic one of the company: refused on CODIGOCENTROCUSTO otherwise (also
// when the company has no such cost centre). Nothing without a cost centre.
void ChecarCentroCustoAnalitico(const fw::TnValor& empresa, const fw::TnValor& centroCusto);
// The other-company kinds a worker can be allocated to: 1 Obra, 2 Tomador de
// Serviço, 5 Departamento-Rateio, 8 SCP, 13 Operador Portuário, 15 Titulares
// de Uso Privativo.
bool TipoTomadorAlocavel(int tipoOutEmp);

// The open end of a taker's period: "DataFinal_MAIORIGUAL" also lists the
// rows without an end date; nullopt for any other name.
std::optional<std::string> CondicaoFimEmAberto(const fw::TnNomeSelecao& nome, const std::string& alias);

class TnRuvDMFuncOutraEmp : public TnRuvDMCDSDataInicial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoTomadores; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetAfterScroll() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void DataModuleDestroy() override;

 private:
  void LerRateio();
  void HabilitarCentroCusto();
  void ChecarTemporarioMesmaInscricao() const;
  void ChecarDatas() const;
  void ChecarCentroCusto() const;
  void ChecarTipoTomador() const;
  void ChecarLancamentoPosterior();

  bool utilizaRateio_ = false, rateioGerencial_ = false;
  std::unique_ptr<fw::TnClientDataSet> posteriores_;
};

// The lookup twin, with the worker's and the taker's names.
class TnRuvDCFuncOutraEmp : public TnRuvDCCDSDataInicial {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoTomadores; }
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncOutraEmp_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncOutraEmp_U
