#include "nRuvORelacEventoIncid_U.h"

#include <functional>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The current row, read by field name.
class TnLinha {
 public:
  explicit TnLinha(const TnClientDataSet& ds) : ds_(ds) {}
  int Inteiro(const char* campo) const {
    const TnField* f = ds_.FindField(campo);
    return f && !f->EhNulo() ? f->ComoInteger() : 0;
  }
  bool Conta(const char* campo) const { return Inteiro(campo) != 0; }
  bool Proced(int p) const { return Inteiro("CODIGOPROCED") == p; }
  bool NaoGravado() const {
    const TnField* gravar = ds_.FindField("GRAVAREVENTO");
    const TnField* bases = ds_.FindField("EVENTOFORMARBASES");
    return (gravar && gravar->ComoString() == "0") || (bases && bases->ComoString() == "1");
  }

 private:
  const TnClientDataSet& ds_;
};

struct TnRegra {
  std::function<bool(const TnLinha&)> vale;
  const char* codigo;
};
using TnRegras = std::vector<TnRegra>;

const TnRegras& RegrasCP() {
  static const TnRegras r{
      {[](const TnLinha& l) { return l.NaoGravado(); }, "0"},
      {[](const TnLinha& l) { return l.Proced(kProcINSS) || l.Proced(kProcFeriasINSS); }, "31"},
      {[](const TnLinha& l) { return l.Proced(kProcINSS13); }, "32"},
      {[](const TnLinha& l) { return l.Proced(kProcSalarioFamilia); }, "51"},
      {[](const TnLinha& l) { return l.Proced(kProcAdiantamento13) || l.Proced(kProcFeriasAdiantamento13); }, "12"},
      {[](const TnLinha& l) { return l.Conta("INSSMENSAL") || l.Conta("INSSFERIAS"); }, "11"},
      {[](const TnLinha& l) { return l.Conta("INSS13"); }, "12"},
      {[](const TnLinha& l) { return l.Conta("INSSMENSALEMP") || l.Conta("INSSFERIASEMP"); }, "13"},
      {[](const TnLinha& l) { return l.Conta("INSS13EMP"); }, "14"},
      {[](const TnLinha&) { return true; }, "0"}};
  return r;
}

const TnRegras& RegrasFGTS() {
  static const TnRegras r{
      {[](const TnLinha& l) { return l.NaoGravado(); }, "0"},
      {[](const TnLinha& l) { return l.Conta("FGTS13"); }, "12"},
      {[](const TnLinha& l) {
         return (l.Conta("FGTSMENSAL") || l.Conta("FGTSFERIAS")) &&
                (l.Proced(kProcAvisoPrevio) || l.Inteiro("CAMPORESCISAO") == 29);
       },
       "21"},
      {[](const TnLinha& l) { return l.Conta("FGTSMENSAL") || l.Conta("FGTSFERIAS"); }, "11"},
      {[](const TnLinha&) { return true; }, "0"}};
  return r;
}

const TnRegras& RegrasIRRF() {
  static const TnRegras r{
      {[](const TnLinha& l) { return l.NaoGravado(); }, "9"},
      {[](const TnLinha& l) { return l.Proced(kProcIRRF); }, "31"},
      {[](const TnLinha& l) { return l.Proced(kProcIRRF13); }, "32"},
      {[](const TnLinha& l) { return l.Proced(kProcINSS); }, "41"},
      {[](const TnLinha& l) { return l.Proced(kProcINSS13); }, "42"},
      {[](const TnLinha& l) { return l.Proced(kProcPensaoAlimenticia); }, "51"},
      {[](const TnLinha& l) { return l.Proced(kProcFeriasIRRF); }, "33"},
      {[](const TnLinha& l) { return l.Proced(kProcFeriasINSS); }, "43"},
      {[](const TnLinha& l) { return l.Proced(kProcFeriasPensao); }, "53"},
      {[](const TnLinha& l) { return l.Conta("IRRFMENSAL"); }, "11"},
      {[](const TnLinha& l) { return l.Conta("IRRF13"); }, "12"},
      {[](const TnLinha& l) { return l.Conta("IRRFFERIAS"); }, "13"},
      {[](const TnLinha& l) { return l.Conta("IRRFLUCRO"); }, "14"},
      {[](const TnLinha& l) {
         const int tipo = l.Inteiro("TIPOEVENTO");
         return l.Proced(kProcAdiantamentoSalarial) || l.Proced(kProcDescontoAdiantamentoSalarial) ||
                l.Proced(kProcDescontoAdiantamento13) || tipo == 4 || tipo == 7;
       },
       "9"},
      {[](const TnLinha&) { return true; }, "0"}};
  return r;
}

const TnRegras& RegrasPIS() {
  static const TnRegras r{
      {[](const TnLinha& l) { return l.NaoGravado(); }, "00"},
      {[](const TnLinha& l) { return l.Conta("PISMENSAL") || l.Conta("PISFERIAS"); }, "11"},
      {[](const TnLinha& l) { return l.Conta("PIS13"); }, "12"},
      {[](const TnLinha&) { return true; }, "00"}};
  return r;
}

const TnRegras* RegrasDe(std::string_view campo) {
  if (IguaisSemCaixa(campo, "INCIDESOCIALCP")) return &RegrasCP();
  if (IguaisSemCaixa(campo, "INCIDESOCIALFGTS")) return &RegrasFGTS();
  if (IguaisSemCaixa(campo, "INCIDESOCIALIRRF")) return &RegrasIRRF();
  if (IguaisSemCaixa(campo, "CODINCPISPASEP")) return &RegrasPIS();
  return nullptr;
}

}  // namespace

std::string TnRuvORelacEventoIncid::PegarSugestao(std::string_view campo) const {
  const TnRegras* regras = RegrasDe(campo);
  if (!regras || !ds_ || !ds_->Active() || (ds_->IsEmpty() && ds_->State() != TnDataSetState::dsInsert)) return {};
  const TnLinha linha(*ds_);
  for (const TnRegra& r : *regras)
    if (r.vale(linha)) return r.codigo;
  return {};
}

std::string TnRuvORelacEventoIncid::GetListaCamposDivergentes() const {
  std::string lista;
  for (const char* campo : kCamposIncidencia) {
    const std::string sugestao = PegarSugestao(campo);
    const TnField* f = ds_ ? ds_->FindField(campo) : nullptr;
    if (sugestao.empty() || !f) continue;
    const std::string atual = f->EhNulo() ? std::string() : f->ComoString();
    const bool igual = IguaisSemCaixa(campo, "CODINCPISPASEP") ? atual == sugestao
                                                                : !atual.empty() && std::stoi(atual) == std::stoi(sugestao);
    if (!igual) lista += (lista.empty() ? "" : ", ") + std::string(campo);
  }
  return lista;
}

}  // namespace corvane
