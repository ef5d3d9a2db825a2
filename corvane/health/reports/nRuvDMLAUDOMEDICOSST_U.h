#pragma once
// The risk factors of a technical report (LAUDOMEDICOSST): per company,
// report date and establishment, the harmful agents of the risk-factor table
// found, each code as often as needed under its own SEQ, with how it was
// evaluated and the collective (EPC) and individual (EPI) protection. Its
// field rules are the LAUDOMEDICOSST entries of schema/laudos_campos.tbl.
// Three details follow the row: its equipment and EPI complement, shown only
// while EPI is used (2), and its responsibles. Saving a row that uses EPI
// gives it the default complement once; withdrawing the use asks whether the
// equipment details go, removed in the save's transaction after the row is
// written. A factor an environment of the establishment links cannot be
// deleted.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kClasseLaudoMedicoSST = "TnRuvDMLAUDOMEDICOSST";
inline constexpr const char* kClasseLaudoEpi = "TnRuvDMLaudoMedicoSSTEPI";
inline constexpr const char* kClasseLaudoEpiCompl = "TnRuvDMLaudoMedicoSSTEPICompl";
inline constexpr const char* kClasseLaudoResponsavel = "TnRuvDMLaudoMedicoSSTResponsavel";

inline constexpr const char* kMsgFatorRiscoDescontinuado = "Esse Código de Fator Risco foi Descontinuado. Revise.";
inline constexpr const char* kMsgChaveLaudoRepetida = "Já existe um registro com essa chave. Revise!";
inline constexpr const char* kPerguntaRemoverDetalhesEpi = "Existe um registro de detalhamento para EPI. Deseja remover?";
inline constexpr const char* kMsgFatorComVinculoLaudo =
    "Não é permitida exclusão de registros com vínculo com o Cadastro de Laudo. Verifique!";

// UTILIZAEPI and MEDIDAPROTECAOEPC: 2 used (implemented).
inline constexpr int kProtecaoUtilizada = 2;

class TnRuvDMLAUDOMEDICOSST : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

 private:
  void ProporSequencia();
  void ChecarFatorDescontinuado();
  void ChecarChaveAlterada();
  void PerguntarRemocaoDetalhesEpi();
  void RemoverDetalhesEpi(const fw::TnDelta& delta);
  void CriarComplementoPadraoAoConfirmar(const fw::TnDelta& delta);

  // The person agreed to remove the equipment details of the row being saved.
  bool removerDetalhesEpi_ = false;
};

// The factor row's default EPI complement, its six answers "Sim", when the
// row has none; true when it was written.
bool CriarLaudoMedicoSSTEPIComplDefault(const fw::TnParametros& chaveFator);

}  // namespace corvane

namespace nRuvDMLAUDOMEDICOSST_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLAUDOMEDICOSST_U
