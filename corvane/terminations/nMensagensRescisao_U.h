#pragma once
// The texts of the termination's own checks before a save: refusals (on
// the field named beside each), questions ("Sim" goes on, "Não" gives the
// save up) and the reminders shown once the checks pass.
namespace corvane {

// ---- refusals, in the order the checks run

// DATAQUARENTENA
inline constexpr const char* kMsgQuarentenaAntesRescisao =
    "Data Final Quarentena deve ser igual ou superior a data da rescisão.";
// MOTIVODESLIGAMENTODIRETOR
inline constexpr const char* kMsgMotivoDesligamentoDiretor =
    "O campo \"Motivo Desligamento Diretor\" é de preenchimento obrigatório para Categoria de Trabalhador \"721 – "
    "Contribuinte individual – Diretor não empregado, com FGTS\". Revise!";
// OBSERVACAO
inline constexpr const char* kMsgObservacaoOutrasVerbas =
    "O campo 'Observação' é de preenchimento obrigatório para a Complementar Outras Verbas - Tipo F. O conteúdo será "
    "declarado no eSocial como descrição do instrumento ou situação que originou o pagamento das verbas relativas a "
    "períodos anteriores. Revise!";
// The eSocial dismissal reason of the cause against the worker's category.
inline constexpr const char* kMsgMotivoDesligamentoSemInformacao =
    "Campo Motivo Desligamento eSocial, em Cadastro\\Cálculo\\Causas de Demissão, não possui informação. Favor "
    "revisar!";
inline constexpr const char* kMsgMotivoDesligamentoForaVigencia =
    "Motivo de desligamento vinculado a esta causa de desligamento está fora do prazo de vigência. Revise o cadastro "
    "da causa de desligamento.";
inline constexpr const char* kMsgCategoriaIncompativelMotivo =
    "Categoria do trabalhador incompatível com o motivo de desligamento vinculado a causa de desligamento. Revise.";
inline constexpr const char* kMsgCategoriaIncompativelMotivoAvulso =
    "A categoria do eSocial do funcionário é incompatível com o motivo de desligamento da causa de demissão.";
// CODIGOCAUSA
inline constexpr const char* kMsgMotivoReversaoReintegracao =
    "O Motivo de Desligamento '31 - Reversão de reintegração', não está vigente para a data de rescisão utilizada. "
    "Verifique! \r\nVigência do Motivo de desligamento: 01/01/2014 a 17/09/2024.";
// The payment date by termination type.
inline constexpr const char* kMsgPagamentoForaMesRescisao =
    "Para este Tipo de Rescisão, não é possível que a data de pagamento seja diferente do mês da Rescisão.";
inline constexpr const char* kMsgPagamentoNoMesRescisao =
    "Para este Tipo de Rescisão, não é possível que a data de pagamento seja no mesmo mês da Rescisão. Altere o Tipo "
    "Rescisão ou então a Data de Pagamento.";
// DATAPGTORESC
inline constexpr const char* kMsgPagamentoForaCompetPeriodo =
    "A data de pagamento deve ser na mesma competência da data de pagamento do Período de Cálculo selecionado.";
// The sequences of the contract (TIPORESCISAO but the second).
inline constexpr const char* kMsgJaExisteRescisaoNormal =
    "Já existe uma rescisão do Tipo Normal, altere para algum Tipo Complementar.";
inline constexpr const char* kMsgComplementarPosterior =
    "Já existe uma rescisão complementar posterior a esta, o sistema não pode gravar à alteração.";
inline constexpr const char* kMsgComplementarPagaDepois =
    "Já existe uma rescisão complementar com Data de Pagamento posterior à data informada";
inline constexpr const char* kMsgComplementarComissaoNoMes =
    "Já existe Rescisão complementar de Comissão com data de Pagamento nesta Competência.\r\nSelecione outro Tipo de "
    "complementar ou altere a data de Pagamento";
// CODIGOPERCALCULO
inline constexpr const char* kMsgTipoPeriodoComplementar =
    "Período de Cálculo deve ser do tipo 'Complementar Diferenças da Rescisão' ou 'Complementar Dissídio Coletivo'";
// TIPORESCISAO
inline constexpr const char* kMsgSequenciaComplementar =
    "Para este Tipo de Rescisão, a Sequência de Rescisão deverá corresponder a 2 ou superior.";
inline constexpr const char* kMsgSequenciaNormal = "Para este Tipo de Rescisão, a Sequência de Rescisão deverá ser igual à 1.";
// NUMPROCTRAB, NUMCERTOBITO
inline constexpr const char* kMsgNumeroProcessoTrabalhista = "O Número do Processo Trabalhista precisa ter 20 caracteres!";
inline constexpr const char* kMsgNumeroCertidaoObito = "O Número Certidão Óbito deve possuir 32 digitos!";
// CODIGOPERCALCULO
inline constexpr const char* kMsgCompetPeriodoComplementar =
    "Competência do período de cálculo complementar é diferente da competência da rescisão.";
inline constexpr const char* kMsgPeriodoComplementarPosterior =
    "Existe(m) período(s) de cálculo complementar(es) com data de pagamento superior a data de pagamento da "
    "rescisão.";
// CODIGOFUNCCONTR: shown (one "OK") on the desktop, refusing where asked.
inline constexpr const char* kMsgParcelamentoFeriasAberto =
    "ATENÇÃO\r\n\r\nExiste parcelamento de férias em aberto para o Funcionário, Verifique! \r\n\r\nPara o cálculo da "
    "Rescisão, é necessário que todas parcelas estejam calculadas \r\ne a data de pagamento da parcela não pode ser "
    "superior ao pagamento da Rescisão\r\n\r\nAcesse o Menu: Funcionários → Férias → Cálculo 1/3 Férias Normal\r\n\r\nou "
    "\r\nAcesse o Menu: Funcionários → Férias → Cálculo Múltiplos Pagamentos \r\n\r\nInclua o recibo para o pagamento "
    "da parcela, caso ainda não exista, ou\r\n\r\nAltere e recalcule os recibos das parcelas com data de pagamento "
    "superior.";
// CODIGOSINDDISSIDIOEMP
inline constexpr const char* kMsgDissidioJaUtilizado =
    "Código do Dissídio já foi utilizado para este funcionário. Informe outro Dissídio";
inline constexpr const char* kMsgRemuneracaoAposDesligamentoTSVE =
    "O tipo de remuneração após desligamento selecionado não é válido para trabalhadores sem vínculo (TSVE). Revise!";
// The web build: the due dates of the FGTS collection (tax 115, variation 71).
inline constexpr const char* kMsgVencimentosImposto11571 =
    "Imposto: 115/71 não possui vencimentos cadastrados neste período.\r\nPara gerar os vencimentos acesse o menu: "
    "Cadastros\\Impostos\\Gerar Vencimentos Impostos.";

// ---- questions, each on its field

// DATAAVPREVIO
inline constexpr const char* kPerguntaAvisoEmEstabilidade =
    "A data do Aviso Prévio encontra-se dentro de um período de estabilidade.\r\nDeseja continuar com o cadastro?";
inline constexpr const char* kInfoAvisoEmEstabilidade =
    "A data do Aviso Prévio encontra-se dentro de um período de estabilidade.";
// DATARESC
inline constexpr const char* kPerguntaTrintidioDataBase =
    "Funcionário está sendo demitido dentro do período de 30 dias que antecede a data base da categoria.\r\nConfirma "
    "a inclusão desta rescisão?";
inline constexpr const char* kInfoTrintidioDataBase =
    "Funcionário está sendo demitido dentro do período de 30 dias que antecede a data base da categoria.";
// DIASAVISOTRAB
inline constexpr const char* kPerguntaDiasAvisoTrabSindicato =
    "A quantidade de dias de aviso trabalhado informada é diferente da \r\nquantidade de dias configurada no "
    "sindicato.\r\nDeseja continuar?";
// SALDOFGTS
inline constexpr const char* kPerguntaDissidioSemFGTS =
    "Existe um Cálculo de Convenção Coletiva/ Dissídio \r\nna competência da Rescisão sem o recolhimento do FGTS. "
    "\r\nÉ preciso executar a Geração do Arquivo SEFIP para a \r\nConvenção Coletiva/Dissídio ou acrescentar os "
    "valores ao campo Saldo do FGTS.\r\nDeseja continuar?";
// CODIGOFUNCCONTR
inline constexpr const char* kPerguntaReciboFeriasSuperior =
    "Existe Recibo de Férias que o Período Aquisitivo ainda não iniciou, o mesmo não será alterado ou "
    "descontado\r\nDeseja continuar?";

// ---- reminders, shown with one "OK" and never stopping the save

inline constexpr const char* kMsgVerificarInformacoes = "Favor verificar as informações abaixo:";
inline constexpr const char* kLembreteHomologacao = "\r\n - Rescisão deverá ser homologada no sindicato.";
inline constexpr const char* kLembreteSaldoFGTSComplementar =
    "\r\n - Este tipo de rescisão complementar exige a intervenção manual para o ajuste do campo Saldo do FGTS.";

// The form of the termination simulation report, which asks only the two
// notice checks, once.
inline constexpr const char* kFormSimulaRescisao = "frmnruvRRSimulaRescisao";

}  // namespace corvane
