#pragma once
// "EFD-Reinf Gerar Eventos Iniciais": for each selected company that has not
// started EFD-Reinf (GEROUINICIAISREINF of its configuration, as cached when
// the run starts), records the initial-load transactions (operation 5) of
// the three table events: R-1000 from its main establishment (ESTAB 1),
// R-1050 from its linked entities (ENTIDADELIGADA, from layout 2.1.01 on)
// and R-1070 from its tax-matter processes with a suspension indicator other
// than 14 (PROCESSOJUDADM). Only companies with an ESOCIALCFG row take part.
// A main establishment of kind CNO without the responsible's CPF among the
// selection records nothing at all. Everything the run records is one
// database transaction; the run reports through its message tree.
#include <map>
#include <string>

#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnDMConexao;
class TnFraProgresso;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kCaptionEventosIniciaisReinf = "EFD-Reinf Gerar Eventos Iniciais";
inline constexpr const char* kMsgCNOSemCPFReinf =
    "Foram encontrados estabelecimentos cadastrados com tipo de inscrição CNO, porém sem CPF do responsável "
    "cadastrado.";
inline constexpr const char* kMsgFalhaEventosIniciaisReinf = "Houve problemas na geração dos Eventos Iniciais. ";

// Whether a configured EFD-Reinf layout ("v2_01_02", "2.01.02", "2.1.1") is
// the given one or later; an empty text is the current layout (later than
// any asked here). Throws std::invalid_argument naming a text without a version.
bool LeiauteReinfDesde(const std::string& versao, int maior, int menor, int revisao);

class TnRuvDPEFDReinfGerarEventosIniciais : public report::TnDMPowerParam {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void CriarParametros() override;
  void Executar() override;
  // The recording runs after the run's own transaction 1, in one of its
  // own, so that a failure rolls it back and is told rather than raised.
  void DepoisExecutareFecharTransacao() override;

 private:
  struct TnEmpresaReinf {
    std::string nome;
    bool iniciada = false;
    bool leiauteR1050 = false;
  };
  void GerarEventosIniciais(fw::TnDMConexao& conexao);
  void LerEmpresas(fw::TnDMConexao& conexao);
  bool TemCNOSemCPF(fw::TnDMConexao& conexao) const;
  // One event's rows: a warning per started company (each row, or once a
  // company when avisoPorEmpresa), a transaction per row of the others,
  // then the count.
  void GerarEvento(fw::TnDMConexao& conexao, const std::string& sql, const char* tabela, const char* evento,
                   bool avisoPorEmpresa, bool soLeiauteR1050);
  void AvisarIniciada(int empresa, const char* evento);

  std::string selecao_;
  std::map<int, TnEmpresaReinf> empresas_;
  fw::TnFraProgresso* progresso_ = nullptr;  // the run's, while it runs
};

// The work areas' entries of the same process.
class TnRuvDPEFDReinfGerarEventosIniciaisAreaTrabalho : public TnRuvDPEFDReinfGerarEventosIniciais {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
};

}  // namespace ostrel

namespace nRuvDPEFDReinfGerarEventosIniciais_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfGerarEventosIniciais_U
