#pragma once
// The payroll module's selection: the person chooses the active company,
// calculation period and competence range; the choice becomes the global
// parameters every module reads (gCodigoEmpresa, gCodigoPerCalculo,
// gDataIniCalc, ...), a company not configured for payroll is refused or
// configured on the spot, and the menus follow the company's switches.
// The unit's start-up makes it the framework's selection class; it is not
// in the class registry and has no menu action.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/modules/nDMSelecao_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

// The selection parameters in their fixed order: the dialog shows the first
// four, the rest are derived from them (AplicarDerivacao).
inline constexpr int kQuantidadeParametrosMostrar = 4;
inline constexpr int kPrimeiraPosicaoAnual = 10;
const std::vector<std::string>& NomesParametrosSelecao();  // the 34, in order
inline constexpr const char* kParamCodigoFuncContr = "CODIGOFUNCCONTR";
inline constexpr const char* kParamComplementar = "COMPLEMENTAR";

// The seven names a parameter is published under (g, p, p..._Pad, g...Ativa,
// ..._Pad, ...Ativa, plain), and the company's four more.
std::vector<std::string> NomesPublicados(std::string_view parametro);
const std::vector<std::string>& NomesEmpresaPublicados();

inline constexpr const char* kSQLPeriodoCalculo03 = "PeriodoCalculo03";
inline constexpr const char* kMsgEmpresaNaoConfiguradaGerenciador =
    "Empresa não configurada no módulo Gerenciador de Empresas. É necessário fazer a Configuração Geral da "
    "Empresa, antes de prosseguir.";
inline constexpr const char* kMsgEmpresaNaoConfiguradaFolha =
    "A empresa selecionada não está configurada no Módulo Folha de Pagamento.\r\nDeseja fazer a configuração agora?";
inline constexpr const char* kMsgEmpresaObrigatoria = "O campo Empresa é obrigatório";
inline constexpr const char* kMsgPeriodoInvalido = "O Período de cálculo selecionado é inválido";
inline constexpr const char* kMsgCompetInicialObrigatoria = "O campo Competência Inicial é obrigatório";
inline constexpr const char* kMsgCompetFinalObrigatoria = "O campo Competência Final é obrigatório";
inline constexpr const char* kClasseDuplicarConfig = "TnRuvDPDuplicarConfigConfiguradorInteligente";
inline constexpr const char* kClasseConfiguradorManual = "TnRuvDMConfiguradorInteligente";

class TnRuvDMSelecaoFiltro : public fw::TnDMSelecao, public fw::IPeriodoSelecaoFiltro {
 public:
  TnRuvDMSelecaoFiltro();
  ~TnRuvDMSelecaoFiltro() override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;

  bool PegarValor(std::string_view nome, fw::TnValor& valor) override;
  bool Atualizar(fw::TnDialogoSelecao& dialogo, std::string alterados) override;
  void FormCloseQuery(fw::TnDialogoSelecao& dialogo, bool& podeFechar) override;
  bool ShowSelecionar(const std::vector<std::string>& obrigatorios) override;
  void DepoisConfirmacao(fw::TnDialogoSelecao* dialogo) override;
  void DepoisCriarControles(fw::TnDialogoSelecao& dialogo) override;
  void LimparSelecao() override;
  void HabilitarDesabilitarMenus(fw::TnActionList& actions) override;
  void ValidarParametros(fw::TnObjetoParametros& parametros, std::string& textoExibir,
                         fw::TnActionList* actions) override;
  void SetarParametros(fw::TnObjetoParametros* parametros) override;
  std::string SelecaoTextoExibir() override;
  std::vector<fw::TnOpcaoSelecao> EmpresasParaEscolha() override;
  std::vector<fw::TnOpcaoSelecao> PeriodosParaEscolha(int empresa) override;
  std::string ProporEscolha(fw::TnEscolhaSelecao& escolha) override;
  int QuantidadeDeParametrosMostrar() const override { return kQuantidadeParametrosMostrar; }

  // Makes the period of the active company (gCodigoEmpresaAtiva) the active
  // one; a period without a row only clears the period text.
  void DefinirPeriodoCalculo(int codigoPerCalculo) override;

  int CodigoPerCalculo() const { return FCodigoPerCalculo; }
  // The derivation rule over a parameter list (positions 0 to 3 kept).
  static void AplicarDerivacao(fw::TnParamsSelecao& params);
  // Publishes one parameter under its seven names (and the company's four).
  void PublicarParametro(const fw::TnParamSelecao& param);

 private:
  void AdicionarExtras();
  void Publicar(std::string_view nome, std::string_view valor);
  int EmpresaAtiva() const;
  void PedirAtualizacaoMenus(bool mesmoNoHttpExe);
  void EmpresaAlterada(fw::TnDialogoSelecao& dialogo, fw::TnControleSelecao& controle);
  void RecusarEmpresaSemFolha(int empresa);
  void OferecerConfiguracao(int empresa);
  void PublicarPeriodoWeb();

  std::unique_ptr<fw::TnParamsSelecao> FParams;
  std::unique_ptr<fw::TnClientDataSet> FcurPeriodoCalculo;
  int FCodigoPerCalculo = 0;
  std::string FUltimaEmpresa;
};

}  // namespace corvane

namespace nRuvDMSelecaoFiltro_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSelecaoFiltro_U
