#pragma once
// A worker's work-accident and occupational-disease communications (CAT,
// FUNCCATSST): an accident of a contract is its CAT date and its order on
// that date; its communications are numbered by SEQ, 1 the initial CAT,
// then reopenings (type 2) and the death communication (type 3), and only
// the last one may be changed or deleted. Saving a row records, after the
// worker's admission event when it is missing, the row's S-2210. The
// checks are nChecagensCATSST_U.h's, the aids that fill a reopening and the
// place's address nAuxiliosCATSST_U.h's; the field rules are the FUNCCATSST
// entries of corvane/health/schema/acidentes_campos.tbl.
#include <memory>
#include <string>
#include <vector>

#include "nChecagensCATSST_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"

namespace corvane {

inline constexpr const char* kClasseFUNCCATSST = "TnRuvDMFUNCCATSST";
inline constexpr const char* kRelatorioCATSST = "nRuvRRCATSST";
inline constexpr const char* kClasseAfastamentoCAT = "TnRuvDMAfastamento";
inline constexpr const char* kMsgCATImportacaoXML =
    "A empresa selecionada possui configuração \"Utiliza PPP/SST = Importação XML\".\n"
    "Deseja prosseguir com o cadastro da CAT SST eSocial e gerar transação ao eSocial?";
inline constexpr const char* kMsgCATCadastrarAfastamento =
    "Parâmetro \"Houve afastamento do trabalhador\" preenchido com SIM, deseja cadastrar o afastamento agora?";

class TnRuvDMFUNCCATSST : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  // The selected company, which a new row takes.
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforeInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetAfterApplyUpdates() override;

  // eSocial: S-2210, always on for this module.
  bool EventoHabilitado(int codigoEmpresa) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  bool PodeVisualizarBotaoeSocial() const override { return true; }

  // The web client's aids: the place's address and the accident's initial
  // row as JSON, the dataset untouched.
  static std::string CarregaEnderecoAjax(std::string_view argumentosJSON);
  static std::string CarregaDadosOriginaisAjax(std::string_view argumentosJSON);

 private:
  int Inteiro(const char* campo) const;
  void HabilitarAcaoeSocial();
  void CopiarReabertura();
  void CarregarEndereco(int local);
  void OferecerAfastamento();

  TnChecagensCATSST checagens_{*this};
  std::vector<std::string> listaExclusao_;
  fw::TnAction* actGerarTransacao_ = nullptr;
  // While the initial CAT is copied its place loads no address of its own.
  bool copiandoReabertura_ = false;
};

class TnRuvDCFUNCCATSST : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATACAT;NUMEROACIDENTE"; }
};

}  // namespace corvane

namespace nRuvDMFUNCCATSST_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFUNCCATSST_U
